/*
 * Checks the drink levels, which pour by themselves, then drop their components and lock the list
 * buttons meanwhile. The tests step the engine frame by frame and note the engine time at which
 * something first changes, then compare the differences with the level's numbers. Tolerances are
 * given in frames, because a change is seen at the end of the frame in which it happens.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "classic/options_ui.h"
#include "classic_scene_test.h"
#include "platform/liquid/drop_spawner.h"
#include "platform/ui/button.h"

namespace classic_testing {
namespace {

// The step of the loops below and the unit of their tolerances.
constexpr double kFrame = 1.0 / 60;

bool AnyPouring(const Manager& m) {
  for (const auto& s : m.waterSpawner)
    if (s && s->IsEmitting()) return true;
  return false;
}

// True when both buttons can be used, so a lock on either one counts as locked.
bool ListButtonsUsable() {
  const UIManager* ui = UIManager::Instance();
  return ui->componentBtn->GetComponent<platform::ui::Button>()->Interactable() &&
         ui->glassBtn->GetComponent<platform::ui::Button>()->Interactable();
}

struct PourCase {
  int level;
  float scale;  // the level's glass
  double seconds;
};

class DrinkPourTest : public ClassicTest, public ::testing::WithParamInterface<PourCase> {};

TEST_P(DrinkPourTest, PoursForTheLevelsTimeScaledByTheGlassThenStops) {
  const PourCase c = GetParam();
  Open(c.level, true);
  // Checked first because the expected pour time is worked out from this scale.
  EXPECT_FLOAT_EQ(GlassManager::Instance()->scale, c.scale);
  double started = -1, stopped = -1;
  for (double t = 0; t < 12 && stopped < 0; t += kFrame) {
    engine.RunFrames(1);
    const bool pouring = AnyPouring(*manager);
    const double now = engine.GetTime().TimeSinceStart();
    if (pouring && started < 0) started = now;
    // Needs a start first; otherwise the dry second before the pour would be taken for its end. If
    // the pour never stops within the 12 s, `stopped` stays at -1 and the duration check fails.
    if (!pouring && started >= 0) stopped = now;
  }
  ASSERT_GE(started, 0) << "never poured";
  EXPECT_NEAR(started, 1.0, 3 * kFrame) << "the pour starts 1 s after the screen starts";
  EXPECT_NEAR(stopped - started, c.seconds, 1.5 * kFrame);
  EXPECT_GT(manager->CountWater, 0);
}

INSTANTIATE_TEST_SUITE_P(Glasses, DrinkPourTest,
                         ::testing::Values(PourCase{0, 1.0f, 4.0},    // timeWater 4, scale exactly 1
                                           PourCase{3, 1.5f, 5.8},    // 4 x 1.5 - 0.2
                                           PourCase{1, 1.2f, 4.0}));  // 3.5 x 1.2 - 0.2

TEST_F(ClassicTest, ThePlayLevelDoesNotPourByItself) {
  Open(0, false);
  // Well past the 1 s after which a drink level would have begun to pour.
  engine.RunSeconds(3);
  EXPECT_FALSE(AnyPouring(*manager));
  EXPECT_FALSE(manager->GetComponent<DrinkManager>()->isSpawnWater);
  EXPECT_TRUE(ListButtonsUsable());
}

TEST_F(ClassicTest, EachListedComponentDropsTwiceHalfASecondApartThenTheButtonsUnlock) {
  Open(0, true);  // items [1, 3]: components 0 and 2
  std::vector<std::pair<std::string, double>> drops;
  double lockedAt = -1, unlockedAt = -1;
  for (double t = 0; t < 10; t += kFrame) {
    engine.RunFrames(1);
    const double now = engine.GetTime().TimeSinceStart();
    // A loop, so that several components appearing in one frame are each noted, with the same
    // time.
    while (drops.size() < manager->componentOptions.size())
      drops.emplace_back(manager->componentOptions[drops.size()]->Name(), now);
    const bool usable = ListButtonsUsable();
    if (!usable && lockedAt < 0) lockedAt = now;
    // Wants a lock seen before it, because the buttons are usable when the screen opens and that
    // must not pass for the unlock.
    if (usable && lockedAt >= 0 && unlockedAt < 0) unlockedAt = now;
  }
  // Two items dropped twice each; asserted, as the checks below index up to 3.
  ASSERT_EQ(drops.size(), 4u);
  EXPECT_EQ(drops[0].first, "IceCube");
  EXPECT_EQ(drops[1].first, "IceCube");
  EXPECT_EQ(drops[2].first, "LimeSlice");
  EXPECT_EQ(drops[3].first, "LimeSlice");
  EXPECT_NEAR(drops[0].second, 1 + 4.0, 3 * kFrame) << "right after the 4-s pour";
  for (size_t i = 1; i < drops.size(); ++i) EXPECT_NEAR(drops[i].second - drops[i - 1].second, 0.5, 1.5 * kFrame);
  EXPECT_NEAR(lockedAt, 1.0, 3 * kFrame);
  // With the pour over at 5 s, the last drop comes near 6.5 s and the unlock near 7 s, inside the
  // 10 s of the loop.
  EXPECT_NEAR(unlockedAt, drops[3].second + 0.5, 1.5 * kFrame);
}

TEST_F(ClassicTest, ADrinkLevelShowsOnlyItsOwnComponentsInTheList) {
  Open(1, true);  // items [2, 5]: buttons 1 and 4
  // Level 1 pours from 1 s to 5 s, drops until 6.5 s and unlocks near 7 s, so the list is toggled
  // after the sequence has ended.
  engine.RunSeconds(8);
  UIManager::Instance()->ToggleComponentList();
  engine.RunSeconds(1);
  std::vector<std::string> visible;
  for (const auto& button : UIManager::Instance()->optionsUI->btnOptions)
    if (button->Owner()->ActiveSelf()) visible.push_back(button->Owner()->Name());
  EXPECT_EQ(visible, (std::vector<std::string>{"LemonSlice", "Strawberry"}));
}

}  // namespace
}  // namespace classic_testing
