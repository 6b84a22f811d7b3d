/*
 * Holds down the faucet buttons of the classic screen on the virtual clock and checks what
 * follows: which spawner pours, whether the button counts as pressed, and which durations the fake
 * vibration recorded. Each test opens a level, waits a second for the faucets, presses, lets time
 * run and then releases or pauses. The buzz times count from the press, so the frames run between
 * the steps are part of what is tested.
 */
#include "classic/button_water.h"

#include <gtest/gtest.h>

#include <vector>

#include "classic_scene_test.h"
#include "platform/liquid/drop_spawner.h"

namespace classic_testing {
namespace {

struct HoldCase {
  // From press to release, the first frame included.
  double seconds;
  bool vibrationOn;
  std::vector<int> buzzes;
};

class ClassicTapTest : public ClassicTest, public ::testing::WithParamInterface<HoldCase> {
 protected:
  void SetUp() override {
    Open(1, false);        // two taps
    engine.RunSeconds(1);  // the faucets are in
  }
  // Counts from 0 while the tap objects count from 1, so Tap2 pours from Spawner(1).
  platform::DropSpawner& Spawner(int i) { return *manager->waterSpawner[static_cast<size_t>(i)].Get(); }
};

TEST_P(ClassicTapTest, PoursWhileHeldAndBuzzesEveryHalfSecondFromHalfASecondOn) {
  const HoldCase c = GetParam();
  PlayerPrefsSave::OnVibration(c.vibrationOn);
  ASSERT_TRUE(Down("faucet_2/Tap2"));
  engine.RunFrames(1);
  auto* tap = Object("faucet_2/Tap2")->GetComponent<ButtonWater>();
  EXPECT_TRUE(tap->isButtonPressed);
  EXPECT_EQ(tap->index, 1);
  EXPECT_TRUE(Spawner(1).IsEmitting());
  EXPECT_FALSE(Spawner(0).IsEmitting());
  // One frame of the hold has already run, so it is taken off to make the whole hold last
  // c.seconds.
  engine.RunSeconds(c.seconds - 1.0 / 60);
  Up();
  // Longer than the half-second buzz period, so a buzz still pending after the release would show
  // up in the calls.
  engine.RunSeconds(1.5);
  EXPECT_FALSE(tap->isButtonPressed);
  EXPECT_FALSE(Spawner(1).IsEmitting());
  EXPECT_GT(Spawner(1).LiveDropCount(), 5);
  EXPECT_EQ(vibration->Calls(), c.buzzes);
}

INSTANTIATE_TEST_SUITE_P(Holds, ClassicTapTest,
                         ::testing::Values(HoldCase{0.4, true, {}},            // released before the first buzz
                                           HoldCase{1.2, true, {30, 30}},      // at 0.5 s and 1 s
                                           HoldCase{1.6, true, {30, 30, 30}},  // and 1.5 s
                                           HoldCase{1.6, false, {}}));         // pours without buzzing

TEST_F(ClassicTest, AQuickSecondPressBuzzesOnlyOnItsOwnTiming) {
  Open(1, false);
  engine.RunSeconds(1);
  ASSERT_TRUE(Down("faucet_2/Tap1"));
  engine.RunSeconds(0.3);
  Up();
  engine.RunSeconds(0.1);
  ASSERT_TRUE(Down("faucet_2/Tap1"));
  // The second press is due to buzz at 0.5 s, inside its 0.7 s. A timer left from the first press
  // would add buzzes 0.1 s and 0.6 s into it, making more than one call.
  engine.RunSeconds(0.7);  // 1.1 s after the first press, 0.7 s after the second
  Up();
  engine.RunSeconds(1);
  EXPECT_EQ(vibration->Calls(), std::vector<int>{30});
}

TEST_F(ClassicTest, GoingToTheBackgroundStopsATapThatIsHeld) {
  Open(0, false);
  engine.RunSeconds(1);
  ASSERT_TRUE(Down("faucet_1/Tap1"));
  engine.RunFrames(2);
  platform::DropSpawner* spawner = manager->waterSpawner[0].Get();
  ASSERT_TRUE(spawner->IsEmitting());
  engine.SetApplicationPaused(true);
  // No frame runs between the pause and these checks, and the finger is still down: the pause
  // itself must stop the pour.
  EXPECT_FALSE(spawner->IsEmitting());
  EXPECT_FALSE(Object("faucet_1/Tap1")->GetComponent<ButtonWater>()->isButtonPressed);
  engine.SetApplicationPaused(false);
}

}  // namespace
}  // namespace classic_testing
