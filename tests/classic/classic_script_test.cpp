/*
 * Plays two classic levels from start to end through the script runner, the way a scripted session
 * would, and takes pictures on the way. The engine is put together by hand here because the
 * pictures need a renderer. The script sets preferences, loads the scene, waits, clicks and checks
 * values by name; the test passes when the runner returns 0.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/classic/classic_content.h"
#include "content/shell/services_content.h"
#include "platform/core/local_clock.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/render_system.h"
#include "platform/script/script_runner.h"
#include "platform/script/state_dump.h"
#include "platform/ui/ui_event_system.h"
#include "tests/support/gl_required.h"
#include "tests/support/picture_run.h"
#include "tests/support/scene_script_host.h"

namespace classic_testing {
namespace {

TEST(ClassicScriptTest, ADrinkLevelPoursAndIsDrunkThenAPlayLevelIsPouredByHand) {
  platform::Log::SetMinimumLevel(platform::LogLevel::Error);
  platform::Engine engine;
  engine.SetClock(std::make_unique<platform::ManualLocalClock>(platform::LocalDateTime{2026, 3, 1, 10, 0, 0}));
  platform::RenderSystem& renderer = test_support::InstallPhoneRenderer(engine);
  // Asked before the rest is set up, since the script takes five screenshots and needs a renderer
  // that can draw.
  FIZZMUG_SKIP_WITHOUT_GL(renderer.CanDraw());
  platform::ui::UiEventSystem::Install(engine);
  engine.AddSystem(std::make_unique<platform::Input>(engine));
  content::RegisterServicesContent(engine);
  content::RegisterClassic(engine);

  platform::script::StateDump dump(engine);
  // The hooks go into the same dump that the runner is given below, which is where the script's
  // classic.* values come from.
  content::AddClassicScriptHooks(dump);
  test_support::SceneScriptHost host(engine);
  platform::script::ScriptRunner runner(engine, host, dump);
  const std::filesystem::path out = test_support::PictureFolder("fizzmug_classic");
  // Ends with a newline, so the next raw string can begin directly with a new command.
  const auto shot = [&](const char* name) { return "screenshot " + (out / name).string() + "\n"; };

  // The waits follow the drink level's timing: level 3 pours from 1 s for 5.8 s, four components
  // drop half a second apart from about 6.8 s to 8.3 s, and the buttons unlock near 8.8 s. The
  // checks after 2 s and 7.5 s more, at about 9.5 s, thus fall in mid-pour and after the unlock.
  // In the second part, a glass tint with red 0 and green 1 means a hue between a third and a half
  // of the circle.
  const std::string script = std::string(R"(# A drink level: it pours by itself, its components drop in, it is drunk.
pref LevelSelected int 3
pref IsDrinkType int 1
accel 0 -1 0
load Classic
frames 2
expect classic.isDrink == true
expect classic.taps == 2
expect classic.glass == Glass_BigJar
wait 2
expect classic.drink.isSpawnWater == true
expect classic.ui.listButtonsUsable == false
)") + shot("classic_1_drink_pouring.png") +
                             R"(wait 7.5
expect classic.drink.isSpawnWater == false
expect classic.componentOptions == 4
expect classic.ui.listButtonsUsable == true
expect classic.CountWater > 150
)" + shot("classic_2_drink_ready.png") +
                             R"(accel 0 0.5 -0.85
until classic.CountWater <= 0 20
wait 1.5
expect classic.okPanel == true
)" + shot("classic_3_drunk.png") +
                             R"(click btnOk
frames 2
expect classic.okPanel == false

# A play level with three taps, poured by hand, with the lists open.
pref LevelSelected int 2
pref IsDrinkType int 0
accel 0 -1 0
load Classic
frames 2
expect classic.isDrink == false
expect classic.taps == 3
wait 1.5
hold faucet_3/Tap1 1
hold faucet_3/Tap2 1
hold faucet_3/Tap3 1
wait 1
expect classic.CountWater > 60
expect classic.drink.isSpawnWater == false
click componentBtn
wait 0.6
click IceCube
click Strawberry
wait 1
expect classic.componentOptions == 2
expect classic.ui.lockBadges contains 9
)" + shot("classic_4_play_components.png") +
                             R"(click componentBtn
click glassBtn
wait 0.6
click hueSlider
wait 0.3
expect classic.glassTint.r == 0
expect classic.glassTint.g == 1
)" + shot("classic_5_play_glasses.png") +
                             R"(click Tumbler
wait 0.5
expect classic.glass == Glass_Tumbler
expect classic.CountWater == 0
dump )" + (out / "classic_play.json").string() +
                             "\n";
  const int code = runner.RunText(script);
  // Restored before the result is checked, as no fixture does it here.
  platform::Log::SetMinimumLevel(platform::LogLevel::Info);
  EXPECT_EQ(code, 0) << runner.LastMessage();
}

}  // namespace
}  // namespace classic_testing
