/*
 * Checks that the vibration plugins obey the player's switch, kept as the integer OnVibration in
 * the engine's Store. FakeVibration records the lengths it lets through, and DesktopVibration
 * shifts the screen for a moment in place of a buzz. The switch is read at each call, so a change
 * in the Store works on a plugin that already exists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/core/engine.h"
#include "platform/device/desktop_vibration.h"
#include "platform/device/fake_vibration.h"

using namespace platform;

namespace {

TEST(Vibration, ThePlayersSwitchDecides) {
  struct Case {
    std::optional<int> stored;  // nullopt: never written (a fresh install)
    bool buzzes;
  };
  // The switch reads the other way round from its name: a missing value or 0 buzzes, while 1 and 2
  // keep it silent.
  const Case cases[] = {{std::nullopt, true}, {0, true}, {1, false}, {2, false}};
  for (const auto& c : cases) {
    Engine engine;
    if (c.stored) engine.Store().SetInt("OnVibration", *c.stored);
    auto* plugin = engine.AddSystem(std::make_unique<FakeVibration>(engine));
    plugin->Vibrate(30);
    EXPECT_EQ(plugin->Calls().size(), c.buzzes ? 1u : 0u) << (c.stored ? *c.stored : -1);
  }
}

TEST(Vibration, SwitchIsReadAtEveryCall) {
  Engine engine;
  auto* plugin = engine.AddSystem(std::make_unique<FakeVibration>(engine));
  plugin->Vibrate(30);
  engine.Store().SetInt("OnVibration", 1);
  plugin->Vibrate(30);
  engine.Store().SetInt("OnVibration", 0);
  plugin->Vibrate(20);
  // Zero and negative lengths are dropped even with the switch on, so the list holds just 30 and
  // 20.
  plugin->Vibrate(0);
  plugin->Vibrate(-5);
  EXPECT_EQ(plugin->Calls(), (std::vector<int>{30, 20}));
  EXPECT_EQ(Vibration::Find(), plugin);
}

TEST(DesktopVibration, NudgesTheScreenForAboutTheBuzz) {
  Engine engine;
  auto* plugin = engine.AddSystem(std::make_unique<DesktopVibration>(engine));
  EXPECT_EQ(plugin->NudgeOffset(), (Vec2{}));
  plugin->Vibrate(200);
  EXPECT_NE(plugin->NudgeOffset().x, 0.0f);  // visible in the frame of the buzz
  EXPECT_LE(std::abs(plugin->NudgeOffset().x), 6.0f);
  // 0.25 s is a little longer than the 200 ms buzz, and by then the offset must be back at exactly
  // zero.
  engine.RunSeconds(0.25);
  EXPECT_EQ(plugin->NudgeOffset(), (Vec2{}));
  EXPECT_EQ(plugin->Count(), 1);
}

TEST(DesktopVibration, DoesNothingWhileSwitchedOff) {
  Engine engine;
  engine.Store().SetInt("OnVibration", 1);
  auto* plugin = engine.AddSystem(std::make_unique<DesktopVibration>(engine));
  plugin->Vibrate(200);
  EXPECT_EQ(plugin->NudgeOffset(), (Vec2{}));
  EXPECT_EQ(plugin->Count(), 0);
}

}  // namespace
