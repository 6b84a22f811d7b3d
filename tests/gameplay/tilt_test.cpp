// Tilt-to-drink: the gravity table, the looping sound, the save once per
// scene and the end popup 3 s after the cup is empty.
#include <cmath>

#include "collection/collection_mode.h"
#include "collection/save_data.h"
#include "gameplay/rotate.h"
#include "shell/ui_controller.h"
#include "tests/support/drink_scene.h"

namespace drink_test {
namespace {

using Scrips::V2::Rotate;

// The fixture leaves a record that is fit to be saved, with a cup name and one pour, because a
// drink lacking either is not saved. Tests that need an unfit record clear it first.
class TiltTest : public DrinkScene {
 protected:
  TiltTest() {
    platform::Engine::ConstructionScope scope(engine);
    tilt = platform::GameObject::Create("Rotate", root)->AddComponent<Rotate>();
    // The drink being drunk: a cup with one pour.
    Scrips::V2::SaveData& record = Scrips::V2::SaveData::Instance();
    record.infoCup.nameCup = "CupMug";
    record.SaveWaterColors({1, 0.4f, 0.6f, 1});
    record.SaveDropUsed(40);
  }
  // Drinking enabled with `left` drops counted in the cup.
  void Drinking(int left) {
    // Sets state only. The tilt handler acts on it in the next frame, so a test must run one
    // before it checks gravity, sound or saves.
    gamePlay->IsPour(true);
    gamePlay->CountObjWater(left);
  }
  bool PopupOpen() const {
    for (const auto& name : Scrips::V2::UIController::Instance().OpenPopupNames())
      if (name == "PopupEndGame") return true;
    return false;
  }
  // A missing key and a stored 0 both read as 0 here, so a test that must tell them apart also
  // asks HasKey.
  int CupsSaved() { return engine.Store().GetInt("cupIndex", 0); }

  Rotate* tilt = nullptr;
};

// One row of the pose table. g is the raw reading, which need not have length 1, and gravity is
// what the liquid should feel after one frame.
struct TiltCase {
  const char* pose;
  platform::Vec3 g;
  platform::Vec2 gravity;
  bool drinkingSound;
};

class TiltTableTest : public TiltTest, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(TiltTableTest, TheReadingBecomesTheGravityOfTheLiquid) {
  const TiltCase c = GetParam();
  // The handler's start sets ordinary gravity, so it gets a frame of its own before the pose is
  // applied.
  Frames(1);
  Drinking(20);
  Accelerate(c.g);
  Frames(1);
  const platform::Vec2 g = platform::Physics2D::Gravity();
  EXPECT_NEAR(g.x, c.gravity.x, 1e-3f) << c.pose;
  EXPECT_NEAR(g.y, c.gravity.y, 1e-3f) << c.pose;
  EXPECT_EQ(tilt->IsDrinkPlaying(), c.drinkingSound) << c.pose;
}

// ny = y / |(x, y, z)|: tipped when 0.1 <= |ny| < 0.9; gravity (20 nx, 10 ny).
// Any other pose is not drinking: the liquid rests in the glass under the
// ordinary pull rather than hanging in the air.
constexpr platform::Vec2 kRest{0, -9.8f};
// Worked rows: (0.6, 0.5, -0.6245) has length 1, so gravity is (20 x 0.6, 10 x 0.5) = (12, 5). (0,
// 0.1, -0.99) has length 0.995, so ny is 0.1005 and just passes the lower bound, while 0.098 does
// not. The upper bound is exclusive, so 0.9 rests. A negative ny within the bounds still steers
// the liquid but plays no sound, and a zero reading has no direction, so it rests.
INSTANTIATE_TEST_SUITE_P(Poses, TiltTableTest,
                         ::testing::Values(TiltCase{"upright in portrait", {0, -1, 0}, kRest, false},
                                           TiltCase{"nearly upright, ny -0.95", {0.3122f, -0.95f, 0}, kRest, false},
                                           TiltCase{"flat on the table", {0, 0, -1}, kRest, false},
                                           TiltCase{"on its side", {1, 0.05f, 0}, kRest, false},
                                           TiltCase{"upside down", {0, 1, 0}, kRest, false},
                                           TiltCase{"tipped to the rim, ny 0.5", {0.6f, 0.5f, -0.6245f}, {12, 5}, true},
                                           TiltCase{"just tipped, ny 0.1005", {0, 0.1f, -0.99f}, {0, 1.005f}, true},
                                           TiltCase{"not quite tipped, ny 0.098", {0, 0.098f, -0.995f}, kRest, false},
                                           TiltCase{"almost upside down, ny 0.9", {0, 0.9f, -0.43589f}, kRest, false},
                                           TiltCase{"leaning back, ny -0.5", {0.8f, -0.5f, -0.3317f}, {16, -5}, false},
                                           TiltCase{
                                               "leaning back, ny -0.1", {-0.6f, -0.1f, -0.7937f}, {-12, -1}, false},
                                           TiltCase{"no reading", {0, 0, 0}, kRest, false}));

TEST_F(TiltTest, NothingChangesUntilDrinkingIsEnabled) {
  Frames(1);
  // Sets the value the check expects after the start, so a change could only come from the tilt
  // frames. The pose is the one that gives (12, 5) once drinking is enabled.
  platform::Physics2D::Gravity({0, -9.8f});
  gamePlay->CountObjWater(20);
  Accelerate({0.6f, 0.5f, -0.6245f});
  Frames(2);
  EXPECT_EQ(platform::Physics2D::Gravity(), (platform::Vec2{0, -9.8f}));
  EXPECT_FALSE(tilt->IsDrinkPlaying());
}

TEST_F(TiltTest, StartingTheSceneSetsNormalGravityAndSixtyFrames) {
  // Gravity and frame rate get values other than the expected ones, so the check passes only if
  // the start writes both.
  platform::Physics2D::Gravity({1, 1});
  engine.GetTime().TargetFrameRate(30);
  Frames(1);
  EXPECT_EQ(platform::Physics2D::Gravity(), (platform::Vec2{0, -9.8f}));
  EXPECT_EQ(engine.GetTime().TargetFrameRate(), 60);
}

TEST_F(TiltTest, TheLoopingSoundStartsOnceWhileTippedAndStopsWhenLevelled) {
  Frames(1);
  Drinking(30);
  Accelerate({0.2f, 0.5f, -0.84f});
  Frames(1);
  ASSERT_TRUE(tilt->IsDrinkPlaying());
  Accelerate({-0.3f, 0.6f, -0.74f});  // still tipped: it keeps playing, not restarted
  Frames(5);
  EXPECT_TRUE(tilt->IsDrinkPlaying());
  // Lying flat has ny 0, below the 0.1 bound, so the sound stops and gravity returns to rest in
  // the same frame.
  Accelerate({0, 0, -1});
  Frames(1);
  EXPECT_FALSE(tilt->IsDrinkPlaying());
  EXPECT_EQ(platform::Physics2D::Gravity(), (platform::Vec2{0, -9.8f}));
}

TEST_F(TiltTest, WithoutSoundTheFlagStillFollowsThePose) {
  // IsDrinkPlaying() reports the pose even with sound off. The liquid still feels 10 x 0.5 = 5.
  tilt->CanPlaySound = false;
  Frames(1);
  Drinking(30);
  Accelerate({0, 0.5f, -0.866f});
  Frames(1);
  EXPECT_TRUE(tilt->IsDrinkPlaying());
  EXPECT_NEAR(platform::Physics2D::Gravity().y, 5, 1e-3f);
  Accelerate({0, -1, 0});
  Frames(1);
  EXPECT_FALSE(tilt->IsDrinkPlaying());
}

TEST_F(TiltTest, AnEmptyCupIsSavedOnceAndTheEndPopupOpensThreeSecondsLater) {
  Frames(1);
  Drinking(0);
  // Emptying the cup saves nothing by itself; the save comes with the handler's next frame.
  EXPECT_EQ(CupsSaved(), 0);
  Frames(1);
  EXPECT_EQ(CupsSaved(), 1);
  EXPECT_TRUE(engine.Store().HasKey("InfoCupData_0"));
  // The flag goes up in the frame of the save, while the popup itself is still three seconds away.
  EXPECT_TRUE(tilt->IsShowPopup());
  // 2.9 s and then 3.05 s in total bracket the 3 s delay from both sides.
  Seconds(2.9);
  EXPECT_FALSE(PopupOpen());
  Seconds(0.15);
  EXPECT_TRUE(PopupOpen());

  // A shake refill clears the flag; the refilled cup, emptied again, gets
  // its popup again but is not saved a second time.
  Scrips::V2::UIController::Instance().ClosePopup(
      Scrips::V2::UIController::Instance().OpenPopup(PrefabID::PopupEndGame));
  tilt->IsShowPopup(false);
  gamePlay->CountObjWater(12);
  // The handler must see the refilled cup before it is emptied again.
  Frames(2);
  gamePlay->CountObjWater(0);
  Frames(1);
  EXPECT_EQ(CupsSaved(), 1);
  Seconds(3.05);
  EXPECT_TRUE(PopupOpen());
}

struct UnsavedCase {
  const char* what;
  const char* cup;
  bool poured;
};
// GoogleTest finds this by the argument's namespace and prints the case by its label instead of
// its raw bytes.
void PrintTo(const UnsavedCase& c, std::ostream* out) { *out << c.what; }

class UnsavedDrinkTest : public TiltTest, public ::testing::WithParamInterface<UnsavedCase> {};

TEST_P(UnsavedDrinkTest, ADrinkWithoutACupOrWithoutPoursIsNeverSaved) {
  Scrips::V2::SaveData& record = Scrips::V2::SaveData::Instance();
  // Wipes the cup and pour that the fixture's constructor recorded. It must come before the case
  // writes its own parts back.
  record.ClearData();
  record.infoCup.nameCup = GetParam().cup;
  if (GetParam().poured) {
    record.SaveWaterColors({1, 0.4f, 0.6f, 1});
    record.SaveDropUsed(40);
  }
  Frames(1);
  Drinking(0);
  Frames(1);
  EXPECT_EQ(CupsSaved(), 0);
  EXPECT_FALSE(engine.Store().HasKey("InfoCupData_0"));
  Seconds(3.1);
  EXPECT_TRUE(PopupOpen()) << "the end popup still opens";
}

INSTANTIATE_TEST_SUITE_P(Records, UnsavedDrinkTest,
                         ::testing::Values(UnsavedCase{"no cup", "", true}, UnsavedCase{"no pours", "CupMug", false},
                                           UnsavedCase{"neither", "", false}));

TEST_F(TiltTest, ThePopupDelayIgnoresTheTimeScale) {
  Frames(1);
  Drinking(0);
  Frames(1);
  // Time is stopped only after the delay has begun. A delay counted in scaled time would never run
  // out.
  engine.GetTime().TimeScale(0);
  Seconds(3.1);
  EXPECT_TRUE(PopupOpen());
}

TEST_F(TiltTest, AReplayedCupIsNeverSaved) {
  Scrips::V2::CollectionMode::Instance().IsCollection(true);
  Frames(1);
  Drinking(0);
  Seconds(3.1);
  EXPECT_EQ(CupsSaved(), 0);
  // CupsSaved() reads 0 for a missing key too, so this proves that nothing was written at all.
  EXPECT_FALSE(engine.Store().HasKey("cupIndex"));
  EXPECT_TRUE(PopupOpen());
  // The mode is shared through Instance(), so it is switched back. The checks above are EXPECTs,
  // which let the test reach this line even when one fails.
  Scrips::V2::CollectionMode::Instance().IsCollection(false);
}

TEST_F(TiltTest, APopupDueAfterTheSceneWasLeftDoesNotOpen) {
  Frames(1);
  Drinking(0);
  Frames(1);
  // The scene changes while the popup is pending, and the 3.5 s that follow run well past its due
  // time.
  engine.LoadSceneNow("Home_halo");
  Seconds(3.5);
  EXPECT_FALSE(PopupOpen());
}

TEST_F(TiltTest, OnlyTheFirstTiltHandlerIsRegistered) {
  EXPECT_EQ(Rotate::Instance(), tilt);
  auto* second = platform::GameObject::Create("Rotate2", root)->AddComponent<Rotate>();
  EXPECT_EQ(Rotate::Instance(), tilt);
  // Destroying the registered handler leaves none: the second does not move up, and only one
  // created afterwards registers.
  platform::GameObject::DestroyImmediate(tilt->Owner());
  EXPECT_EQ(Rotate::Instance(), nullptr);
  auto* third = platform::GameObject::Create("Rotate3", root)->AddComponent<Rotate>();
  EXPECT_EQ(Rotate::Instance(), third);
  (void)second;
}

}  // namespace
}  // namespace drink_test
