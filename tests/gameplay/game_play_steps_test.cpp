/*
 * Plays the drink-making scene on a virtual clock, from the arrival of the pile through Done,
 * pouring, decorating, Finish and Drink, with side paths for Remove, a change of cup, a replay and
 * going home. A test opens the scene, runs time forward, presses a control or calls its handler,
 * and then reads the step flags, the objects shown, the posted events and the saved record. Much
 * of that state sits in shared objects such as SaveData, CheckWin and CollectionMode, not in the
 * game object alone. Order matters: the pile must be in before Done is pressed, and Done must be
 * pressed before the taps pour.
 */
#include <gtest/gtest.h>

#include <vector>

#include "collection/collection_mode.h"
#include "collection/save_data.h"
#include "core/event_dispatcher.h"
#include "core/event_handler.h"
#include "core/object_pooling.h"
#include "gameplay/button_cup.h"
#include "gameplay/check_win.h"
#include "gameplay/rotate.h"
#include "gameplay_scene_test.h"
#include "platform/liquid/drop_spawner.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/paged_panel_control.h"
#include "platform/ui/rect_transform.h"

namespace gameplay_testing {
namespace {

using Scrips::V2::CheckWin;
using Scrips::V2::GamePlay;
using Scrips::V2::SaveData;

// Counts the posts of one event.
struct EventCounter {
  // The listener holds a pointer to this counter, so the counter must not be copied or moved and
  // has to be alive while posts can arrive. Posts made before it was built are not seen.
  explicit EventCounter(EventID event) : id(event) {
    EventDispatcher::Instance().RegisterListener(
        event, EventHandler::Keyed(nullptr, "count", [this](const EventParam& p) { posts.push_back(p); }));
  }
  EventID id;
  // Whole parameters are kept, not just a number, so a test can also read the value of the last
  // post.
  std::vector<EventParam> posts;
};

class GamePlayStepsTest : public GameplaySceneTest {
 protected:
  platform::DropSpawner* Spawner() { return Component<platform::DropSpawner>("spawner"); }
  float RigHeight() { return game->transGeneralCam->GetTransform().LocalPosition().y; }
  // A smaller orthographic size shows less of the world, so going from 4 to 3.2 is a zoom in.
  float CameraSize() { return game->mainCam->OrthographicSize(); }
  // A piece in the cup, as a topping drop leaves it.
  platform::GameObject* PieceInCup() {
    // The parent is the holder that Remove and a change of cup empty, and the name "Piece" is the
    // pool queue it ends up in.
    auto* piece = platform::GameObject::Create("Piece", game->TransToppingDrop());
    return piece;
  }
};

TEST_F(GamePlayStepsTest, SceneStartAllowsResumeAdsAndBringsThePileIn) {
  Open();
  EXPECT_EQ(engine.Store().GetInt("IsCanShowResume"), 1);
  EXPECT_TRUE(AdsControl::IsCanShowResume());
  EXPECT_FALSE(game->IsStep1());
  engine.RunSeconds(0.7);
  EXPECT_FALSE(game->IsStep1()) << "the pile takes 0.8 s to arrive";
  // Together with the first frame this makes just over 1 s, safely past the 0.8 s arrival.
  engine.RunSeconds(0.3);
  EXPECT_TRUE(game->IsStep1());
  EXPECT_FALSE(game->IsStep2() || game->IsStep3() || game->IsLastStep());
  EXPECT_EQ(game->PanelNames(), (std::vector<std::string>{"GroupButtonCup", "GroupButtonWater"}));
  // The holders sit one unit below the top of the screen, the pile 0.4 below it.
  auto* camera = platform::Camera::Main();
  // The top is worked out through the camera, so the expected heights follow the screen size.
  const float top = camera->ScreenToWorldPoint({0, static_cast<float>(camera->PixelHeight()), 0}).y;
  EXPECT_NEAR(game->TransToppingSpawn()->GetTransform().LocalPosition().y, top - 1, 1e-4f);
  EXPECT_NEAR(game->TransToppingDrop()->GetTransform().LocalPosition().y, top - 1, 1e-4f);
  EXPECT_NEAR(Object("TapPile")->GetTransform().LocalPosition().y, top - 0.4f, 1e-4f);
}

TEST_F(GamePlayStepsTest, DoneShowsThreeSecondsAfterStartWithTheTutorialHand) {
  // One row per start condition; the scene is opened afresh for each, so the three second wait
  // starts again.
  struct Case {
    const char* what;
    bool tutorialDone;
    bool pressDoneFirst;
    bool doneShown;
    bool handOnDone;
  };
  const Case cases[] = {
      {"first drink", false, false, true, true},
      {"tutorial finished", true, false, true, false},
      {"Done already pressed", false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(c.tutorialDone);
    engine.RunSeconds(1.0);
    // Pressed at 1 s, when the pile is already in. The button must then stay hidden even when its
    // three seconds are up.
    if (c.pressDoneFirst) game->HandleButtonDone();
    // The total is now about 2.92 s, and the 0.2 s that follow bring it to 3.12 s, so the two
    // checks close in on 3 s from both sides.
    engine.RunSeconds(1.9);
    EXPECT_FALSE(Shown("btnDone")) << "not before 3 s";
    engine.RunSeconds(0.2);
    EXPECT_EQ(Shown("btnDone"), c.doneShown);
    const platform::Vec3 hand = Object("Hand")->GetTransform().Position();
    // At Done's icon, so its label stays readable.
    const platform::Vec3 done = Object("btnDone/icon")->GetTransform().Position();
    // Place is compared as well as visibility, because in the last case the hand may be showing at
    // the first tap and not at Done.
    const bool handOnDone = Shown("Hand") && std::abs(hand.x - done.x) < 1e-3f && std::abs(hand.y - done.y) < 1e-3f;
    EXPECT_EQ(handOnDone, c.handOnDone);
  }
}

TEST_F(GamePlayStepsTest, TheTutorialHandPointsAtTheFirstCupThenTheFirstTap) {
  Open(false);
  // With the frame run by Open this is about 0.27 s, so the hand must appear between 0.27 s and
  // 0.37 s.
  engine.RunSeconds(0.25);
  EXPECT_FALSE(Shown("Hand"));
  engine.RunSeconds(0.1);
  ASSERT_TRUE(Shown("Hand"));
  // Only x and y are compared, since the hand may lie at another depth than the control it points
  // at.
  auto at = [&](const std::string& name) {
    const platform::Vec3 a = Object("Hand")->GetTransform().Position(), b = Object(name)->GetTransform().Position();
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
  };
  EXPECT_TRUE(at("GroupButtonCup/content/CupClassic/body"));
  RunUntil([&] { return game->IsStep1(); });
  game->HandleButtonDone();
  // The hand comes back between 0.55 s and 0.65 s after Done, now for the taps.
  engine.RunSeconds(0.55);
  EXPECT_FALSE(Shown("Hand")) << "Done takes the hand away";
  engine.RunSeconds(0.1);
  EXPECT_TRUE(Shown("Hand"));
  EXPECT_TRUE(at("GroupButtonWater/content/Water0/body"));
}

TEST_F(GamePlayStepsTest, DoneOpensTheWaterStepAfterItsInterstitial) {
  Open(false);
  RunUntil([&] { return Shown("btnDone"); });
  // Built after the scene is open and just before the press, so posts made during the start are
  // not counted.
  EventCounter waterStep(EventID::WaterStep), chosen(EventID::OnChooseButton),
      tutorial(EventID::OnChooseButtonTutorial);
  const size_t before = Events(kAdEligible);
  // A real click and not a handler call, so this also proves that the button is wired and can be
  // pressed where it stands.
  ASSERT_TRUE(Click("btnDone"));
  EXPECT_EQ(Events(kAdEligible), before + 1);
  EXPECT_TRUE(game->isDonePress);
  EXPECT_TRUE(game->IsStep2());
  EXPECT_FALSE(Shown("btnDone"));
  EXPECT_FALSE(Shown("Hand")) << "the hand leaves Done";
  EXPECT_EQ(waterStep.posts.size(), 1u);
  // Reading the back of an empty vector is undefined, so the test stops here if nothing was
  // posted.
  ASSERT_FALSE(chosen.posts.empty());
  // 1 is the place of the water panel in the list, where the cup panel is 0.
  EXPECT_EQ(chosen.posts.back().AsInt(), 1);
  EXPECT_EQ(tutorial.posts.back().AsInt(), 1);
  EXPECT_EQ(game->pagedPanel->CurrentPanel(), 1);
}

TEST_F(GamePlayStepsTest, ChoosingACupWhilePouringGoesBackToDoneWithAnEmptyGlassCountAndRecord) {
  OpenAndPressDone();
  Hold("Water0", 0.5);
  engine.RunSeconds(0.5);
  ASSERT_TRUE(Shown("btnRemove"));
  // Liquid has to be in the cup first, or the empty cup checked below would prove nothing.
  ASSERT_GT(Spawner()->LiveDropCount(), 0);
  // Set by hand so the later check can show that a change of cup leaves it true. Remove, in
  // contrast, clears it.
  CheckWin::Instance().CheckStep1(true);
  // An arbitrary count that the pour did not produce, so a return to 0 can only come from the
  // reset.
  game->CountObjWater(42);
  platform::GameObject* piece = PieceInCup();

  Component<Scrips::V2::ButtonCup>("GroupButtonCup/content/CupMug")->SpawnCup("CupMug");

  EXPECT_FALSE(game->IsStep2());
  EXPECT_TRUE(game->IsStep1());
  EXPECT_FALSE(Shown("btnRemove"));
  EXPECT_FALSE(Shown("btnFinish"));
  EXPECT_TRUE(Shown("btnDone"));
  EXPECT_EQ(Spawner()->LiveDropCount(), 0) << "the liquid is emptied";
  EXPECT_FALSE(piece->ActiveSelf()) << "the toppings go back to the pool";
  EXPECT_EQ(game->CountObjWater(), 0) << "the count is the drops in the glass";
  EXPECT_TRUE(CheckWin::Instance().CheckStep1());
  // The new cup's name is kept while the pours are cleared, so the record is emptied of liquid and
  // not thrown away.
  EXPECT_EQ(SaveData::Instance().infoCup.nameCup, "CupMug");
  EXPECT_EQ(SaveData::Instance().PourCount(), 0) << "the record keeps only what the glass holds";
  EXPECT_TRUE(SaveData::Instance().infoCup.listWaterColors.empty());

  // The taps do not pour again until Done is pressed.
  Hold("Water1", 0.5);
  // Gives a pour that was wrongly accepted time to show up as a drop.
  engine.RunFrames(2);
  EXPECT_EQ(Spawner()->LiveDropCount(), 0);
  EXPECT_EQ(SaveData::Instance().PourCount(), 0);
}

TEST_F(GamePlayStepsTest, RemoveEmptiesTheCupAndTheRecordButKeepsStepsAndPanels) {
  OpenAndPressDone();
  Hold("Water0", 0.5);
  CheckWin::Instance().CheckStep1(true);
  // Shown by hand, so that finding it hidden below is the work of Remove.
  game->btnFinish->Owner()->SetActive(true);
  platform::GameObject* piece = PieceInCup();
  const auto panels = game->PanelNames();

  game->HandleButtonRemove();

  EXPECT_EQ(game->CountObjWater(), 0);
  // Remove arms the fill line again, so the next liquid to reach it can open the decorating step.
  EXPECT_FALSE(CheckWin::Instance().CheckStep1());
  EXPECT_EQ(Spawner()->LiveDropCount(), 0);
  EXPECT_EQ(SaveData::Instance().PourCount(), 0);
  EXPECT_FALSE(piece->ActiveSelf());
  EXPECT_TRUE(ObjectPooling::Instance().HasQueue("Piece"));
  EXPECT_FALSE(Shown("btnFinish"));
  // Both steps stay open, so the player can pour again without pressing Done a second time.
  EXPECT_TRUE(game->IsStep1() && game->IsStep2());
  EXPECT_EQ(game->PanelNames(), panels);
  // A second Remove leaves the pooled piece queued once.
  game->HandleButtonRemove();
  // A piece that is already off must be passed over; queued twice, the same object could be handed
  // out for two toppings.
  EXPECT_EQ(ObjectPooling::Instance().QueuedCount("Piece"), 1u);
}

TEST_F(GamePlayStepsTest, StepThreePanelsAreAddedOnceOneAFrame) {
  OpenAndPressDone();
  // The event is posted directly, which spares the test from filling the glass up to the line.
  EventDispatcher::Instance().PostEvent(EventID::ToppingAndStickerStep);
  EXPECT_TRUE(game->IsStep3());
  EXPECT_EQ(game->PanelNames().size(), 2u) << "the first panel comes a frame later";
  engine.RunFrames(1);
  const size_t afterOne = game->PanelNames().size();
  // Ten more frames are plenty for five panels at one a frame.
  engine.RunFrames(10);
  game->HandleButtonRemove();
  // Remove followed by a second event is how a player would reach this step twice, and the panels
  // must not be added again.
  EventDispatcher::Instance().PostEvent(EventID::ToppingAndStickerStep);
  engine.RunFrames(10);
  const std::vector<std::string> step3{"GroupButtonCandy", "GroupButtonPearl", "GroupButtonFruit", "GroupButtonIce",
                                       "GroupButtonSticker"};
  std::vector<std::string> expected{"GroupButtonCup", "GroupButtonWater"};
  auto& resources = engine.GetResources();
  // Only panels whose template can be loaded are expected, in the order of the list.
  for (const std::string& name : step3)
    if (resources.Has("UIPrefabs/GroupButton/" + name)) expected.push_back(name);
  EXPECT_EQ(game->PanelNames(), expected);
  // With no step three templates there is no panel to count after one frame, so the check is left
  // out.
  if (expected.size() > 2) {
    EXPECT_EQ(afterOne, 3u);
  }
}

TEST_F(GamePlayStepsTest, FinishThenDrinkLeadToTiltingOnce) {
  // The tutorial starts unfinished, so the flag read after Finish must have been set by it.
  OpenAndPressDone(false);
  const platform::Color red{1, 0, 0, 1};
  SaveData& record = SaveData::Instance();
  for (int n : {40, 30, 50}) {
    record.SaveDropUsed(n);
    record.SaveWaterColors(red);
  }
  const size_t before = Events(kAdEligible);

  game->HandleButtonFinish();

  // 40 and 30 make 70, and of the last 50 only 105 - 70 = 35 still fit.
  EXPECT_EQ(record.infoCup.listDropUsed, (std::vector<int32_t>{70, 35})) << "merged, then capped at 105";
  EXPECT_TRUE(PlayerPrefsSave::IsFinishTutorial());
  EXPECT_EQ(Events(kAdEligible), before + 1);
  EXPECT_FALSE(game->IsStep1() || game->IsStep2() || game->IsStep3());
  EXPECT_TRUE(game->IsLastStep());
  EXPECT_EQ(record.infoCup.nameCup, "CupClassic") << "the cup on screen names a drink made without a cup press";
  // The menu and the pile move out first, and the camera takes the next half second. Each wait is
  // slightly longer than its move, so the end values are read at rest.
  engine.RunSeconds(0.55);
  EXPECT_NEAR(game->transUIMenu->AnchoredPosition().y, -700, 1e-3f);
  EXPECT_NEAR(Object("TapPile")->GetTransform().LocalPosition().y, 9, 1e-3f);
  EXPECT_FALSE(Shown("btnDrink")) << "the camera moves after the pile is out";
  engine.RunSeconds(0.55);
  EXPECT_NEAR(CameraSize(), 4, 1e-3f);
  EXPECT_NEAR(RigHeight(), 0.4f, 1e-3f);
  EXPECT_TRUE(Shown("objVfxFirework"));
  EXPECT_TRUE(Shown("btnDrink"));

  ASSERT_TRUE(Click("btnDrink"));
  EXPECT_FALSE(Shown("btnDrink"));
  EXPECT_FALSE(PlayerPrefsSave::IsFirstTimePlay());
  // Drink moves the camera in again, from size 4 to 3.2, and raises the rig from 0.4 to 1.4.
  engine.RunSeconds(0.55);
  EXPECT_NEAR(CameraSize(), 3.2f, 1e-3f);
  EXPECT_NEAR(RigHeight(), 1.4f, 1e-3f);
  EXPECT_TRUE(Shown("objPourText"));
  EXPECT_FALSE(Shown("objVfxFirework"));
  // Tilting stays locked while the pour text is up and opens once it has gone.
  EXPECT_FALSE(game->IsPour());
  engine.RunSeconds(1.5);
  EXPECT_FALSE(Shown("objPourText"));
  EXPECT_TRUE(game->IsPour());
  // The default of -1 tells a stored 0 from a missing entry.
  EXPECT_EQ(engine.Store().GetInt("avatarIndex", -1), 0);
  EXPECT_EQ(record.infoCup.avatar, "avatar_0.png");

  // A second finishing move does not bring Drink back.
  game->HandleButtonFinish();
  // Drink first came up within 1.1 s of Finish, so 1.2 s is long enough to see that it stays away.
  engine.RunSeconds(1.2);
  EXPECT_FALSE(Shown("btnDrink"));
}

TEST_F(GamePlayStepsTest, AReplayedCupGoesStraightToPouringItBack) {
  SaveData::InfoCup saved;
  saved.nameCup = "CupMug";
  saved.listWaterColors = {{1, 0, 0, 1}, {0, 0, 1, 1}};
  saved.listDropUsed = {12, 9};
  engine.Store().SetInt("cupIndex", 1);
  // The 0 at the end of the key is the same entry that ID(0) picks below.
  engine.Store().SetString("InfoCupData_0", SaveData::ToJson(saved));
  PlayerPrefsSave::IsFinishTutorial(true);
  // Open is not used here because it runs the first frame itself, and the collection choice must
  // be in place before that frame.
  ASSERT_TRUE(engine.LoadSceneNow(GamePlay::kSceneName));
  // What choosing the entry in the collection did before the scene loaded.
  auto& collection = Scrips::V2::CollectionMode::Instance();
  collection.IsCollection(true);
  collection.ID(0);
  for (size_t i = 0; i < saved.listDropUsed.size(); ++i) {
    SaveData::Instance().SaveDropUsed(saved.listDropUsed[i]);
    SaveData::Instance().SaveWaterColors(saved.listWaterColors[i]);
  }
  engine.RunFrames(1);
  game = GamePlay::Live();
  ASSERT_NE(game, nullptr);

  EXPECT_TRUE(game->IsLastStep());
  EXPECT_FALSE(Shown("objCanvasMenu"));
  EXPECT_TRUE(game->PanelNames().empty());
  engine.RunSeconds(0.25);
  // The camera is already at the drinking view; the stop at size 4 that follows Finish is left
  // out.
  EXPECT_NEAR(CameraSize(), 3.2f, 1e-3f);
  EXPECT_NEAR(RigHeight(), 1.4f, 1e-3f);
  RunUntil([&] { return game->IsStep1(); });
  EXPECT_FALSE(Shown("objPile")) << "the pile comes back without its body";
  EXPECT_NE(game->TransCupSpawn()->FindChild("CupMug"), nullptr);
  // Waits for pouring to begin before waiting for it to end. The second wait alone would pass at
  // once, because the flag is also false before the start.
  RunUntil([&] { return game->IsSpawn(); }, 2);
  RunUntil([&] { return !game->IsSpawn(); }, 5);
  // Both saved pours are poured back in full: 12 + 9 = 21.
  EXPECT_EQ(game->CountObjWater(), 21);
  engine.RunSeconds(1.55);
  EXPECT_TRUE(game->IsPour());
  EXPECT_EQ(SaveData::Instance().infoCup.listDropUsed, saved.listDropUsed) << "a replay never changes the record";
}

struct HomeCase {
  int levelstart;
  bool completedEvent;
};

class HomeTest : public GamePlayStepsTest, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(HomeTest, RecordsTheLevelAndLeavesForHome) {
  const HomeCase c = GetParam();
  // An empty scene is enough, since the test only looks at which scene has been asked for.
  engine.Scenes().Register(GamePlay::kHomeSceneName, [](platform::Scene&) {});
  OpenAndPressDone(false);
  PlayerPrefsSave::levelstart(c.levelstart);
  // Turned on after the scene has opened, so it does not start as a replay, yet Home has a flag to
  // clear.
  Scrips::V2::CollectionMode::Instance().IsCollection(true);
  SaveData::Instance().SaveDropUsed(10);
  EventCounter home(EventID::ReturnHome);

  game->HandleButtonHome();

  EXPECT_EQ(home.posts.size(), 1u);
  EXPECT_FALSE(Scrips::V2::CollectionMode::Instance().IsCollection());
  EXPECT_TRUE(PlayerPrefsSave::IsFinishTutorial());
  EXPECT_EQ(PlayerPrefsSave::level(), c.levelstart);
  EXPECT_EQ(Events("completed_level_" + std::to_string(c.levelstart)), c.completedEvent ? 1u : 0u);
  // No frame runs after the press, so the change of scene is still pending and can be read.
  EXPECT_EQ(engine.Scenes().PendingScene(), GamePlay::kHomeSceneName);
  EXPECT_EQ(SaveData::Instance().PourCount(), 0);
}

// 20 and 21 stand on either side of the limit: level 20 still sends its completed event and 21
// does not, though both are recorded.
INSTANTIATE_TEST_SUITE_P(Levels, HomeTest,
                         ::testing::Values(HomeCase{7, true}, HomeCase{20, true}, HomeCase{21, false}));

TEST_F(GamePlayStepsTest, TheLastDropGoneEndsTheDrinkSoundWait) {
  OpenAndPressDone();
  auto* rotate = Scrips::V2::Rotate::Instance();
  // A count of 2 lets the test see one drop that is not the last and one that is.
  game->CountObjWater(2);
  game->SubWater();
  EXPECT_EQ(game->CountObjWater(), 1);
  // Instance may give null, and then only the sound checks are skipped.
  if (rotate) {
    EXPECT_TRUE(rotate->CanPlaySound);
  }
  game->SubWater();
  EXPECT_EQ(game->CountObjWater(), 0);
  if (rotate) {
    EXPECT_FALSE(rotate->CanPlaySound);
  }
  // isShow does not change with the last drop itself but within the 0.6 s that follow.
  EXPECT_FALSE(game->isShow);
  engine.RunSeconds(0.6);
  EXPECT_TRUE(game->isShow);
}

TEST_F(GamePlayStepsTest, AHeldTapBuzzesEveryHalfSecondAfterTheFirstHalfSecond) {
  OpenAndPressDone();
  // Down is used without a release, so the calls can be read while the tap is still held.
  ASSERT_TRUE(Down("Water0"));
  engine.RunSeconds(0.45);
  EXPECT_TRUE(vibration->Calls().empty());
  // The tap has now been held for 1.55 s, so the buzzes at 0.5, 1.0 and 1.5 s make three.
  engine.RunSeconds(1.1);
  EXPECT_EQ(vibration->Calls(), (std::vector<int>{30, 30, 30}));
  Up();
  engine.RunSeconds(1.0);
  // A further second without a finger adds nothing, so letting go ends the repeat.
  EXPECT_EQ(vibration->Calls().size(), 3u);
}

}  // namespace
}  // namespace gameplay_testing
