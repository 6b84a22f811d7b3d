// Shaking to refill: the threshold, one fire per arming, what the refill does.
#include "collection/save_data.h"
#include "gameplay/rotate.h"
#include "gameplay/shake_detection.h"
#include "gameplay/water_color.h"
#include "platform/liquid/drop_spawner.h"
#include "tests/support/drink_scene.h"

namespace drink_test {
namespace {

using Scrips::V2::ShakeDetection;

class ShakeTest : public DrinkScene {
 protected:
  ShakeTest() {
    platform::Engine::ConstructionScope scope(engine);
    shake = platform::GameObject::Create("ShakeDetection", root)->AddComponent<ShakeDetection>();
    shake->shakeThreshold = kThreshold;
    tilt = platform::GameObject::Create("Rotate", root)->AddComponent<Scrips::V2::Rotate>();
    pile = platform::GameObject::Create("Pile", root)->AddComponent<Scrips::V2::WaterColor>();
    tap = platform::GameObject::Create("Tap", pile->Owner())->AddComponent<platform::DropSpawner>();
    pile->spawner = tap;
    // The drink being refilled: one pour of five drops.
    Scrips::V2::SaveData::Instance().SaveWaterColors({1, 0, 0, 1});
    Scrips::V2::SaveData::Instance().SaveDropUsed(5);
  }

  // The state the end popup's "again" leaves behind.
  void Arm() {
    gamePlay->IsShake(true);
    shake->IsShake(false);
    shakeText->SetActive(true);
    tilt->IsShowPopup(true);
  }

  static constexpr float kThreshold = 2.5f;
  ShakeDetection* shake = nullptr;
  Scrips::V2::Rotate* tilt = nullptr;
  Scrips::V2::WaterColor* pile = nullptr;
  platform::DropSpawner* tap = nullptr;
};

struct ReadingCase {
  platform::Vec3 g;
  bool fires;
};

class ShakeThresholdTest : public ShakeTest, public ::testing::WithParamInterface<ReadingCase> {};

TEST_P(ShakeThresholdTest, AReadingFiresExactlyWhenItsLengthReachesTheThreshold) {
  Arm();
  Frames(1);
  Accelerate(GetParam().g);
  Frames(2);
  EXPECT_EQ(shake->IsShake(), GetParam().fires);
  EXPECT_EQ(gamePlay->IsShake(), !GetParam().fires);
}

INSTANTIATE_TEST_SUITE_P(Readings, ShakeThresholdTest,
                         ::testing::Values(ReadingCase{{0, -1, 0}, false},           // at rest
                                           ReadingCase{{0, -2.49f, 0}, false},       // just under
                                           ReadingCase{{2.5f, 0, 0}, true},          // exactly the threshold
                                           ReadingCase{{0, 0, -2.5f}, true},         // along z too
                                           ReadingCase{{1.5f, -2.0f, 0}, true},      // 1.5, 2 -> 2.5 in length
                                           ReadingCase{{1.4f, -1.4f, 1.4f}, false},  // 2.42
                                           ReadingCase{{3.5f, -1, 0}, true}));       // a real shake's peak

TEST_F(ShakeTest, NothingHappensWhileNoShakeIsAwaited) {
  gamePlay->IsShake(false);
  Accelerate({4, 0, 0});
  Frames(3);
  EXPECT_FALSE(shake->IsShake());
  EXPECT_FALSE(gamePlay->IsSpawn());
}

TEST_F(ShakeTest, AShakeFiresOncePerArmingAndRefillsTwoSecondsLater) {
  Arm();
  gamePlay->CountObjWater(3);
  Frames(1);
  Accelerate({4, -1, 0});
  Frames(1);
  EXPECT_TRUE(shake->IsShake());
  EXPECT_FALSE(tilt->IsShowPopup()) << "the next empty cup schedules the popup again";
  EXPECT_FALSE(shakeText->ActiveSelf());
  EXPECT_FALSE(gamePlay->IsShake());
  EXPECT_EQ(gamePlay->CountObjWater(), 0);
  // The refill pours the record from its first pour 2 s later (real time).
  Seconds(1.9);
  EXPECT_FALSE(tap->IsEmitting());
  Seconds(0.15);
  EXPECT_TRUE(tap->IsEmitting());
  EXPECT_TRUE(gamePlay->IsSpawn());
  EXPECT_EQ(tap->FillColor(), (platform::Color{1, 0, 0, 1}));

  // Further shakes, even with the controller waiting again, need a new arming.
  gamePlay->IsShake(true);
  tilt->IsShowPopup(true);
  Frames(2);
  EXPECT_TRUE(tilt->IsShowPopup());
  shake->IsShake(false);
  Frames(2);
  EXPECT_FALSE(tilt->IsShowPopup());
}

TEST_F(ShakeTest, TheInputsOwnShakeBurstIsStrongEnough) {
  Arm();
  Frames(1);
  input->InjectShake();
  Seconds(0.6);
  EXPECT_TRUE(shake->IsShake());
}

}  // namespace
}  // namespace drink_test
