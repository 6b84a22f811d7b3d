/*
 * Plays two pours from a text script on an engine with a real renderer, then checks the outcome in
 * two ways: in the JSON state that the script dumps and in the colours of its last screenshot.
 * Script and test share one output folder, so the files read at the end depend on the script
 * having run through. The test is skipped when the renderer cannot draw.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "content/gameplay/content.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/render/png_codec.h"
#include "platform/render/render_system.h"
#include "platform/script/script_runner.h"
#include "platform/script/state_dump.h"
#include "platform/ui/ui_event_system.h"
#include "tests/support/gl_required.h"
#include "tests/support/picture_run.h"
#include "tests/support/scene_script_host.h"

namespace gameplay_testing {
namespace {

// Pixels whose colour is close to `target`, in the picture's middle third
// (where the glass stands).
int PixelsLike(const platform::Image& picture, platform::Color target) {
  int count = 0;
  // Rows cover the middle third but columns the middle half: in a 1200 by 2400 picture, y runs
  // from 800 to 1599 and x from 300 to 899.
  for (int y = picture.height / 3; y < picture.height * 2 / 3; ++y)
    for (int x = picture.width / 4; x < picture.width * 3 / 4; ++x) {
      const platform::Color c = picture.GetPixel(x, y);
      // The three channel differences are added and alpha is ignored, so 0.1 + 0.05 + 0.02 = 0.17
      // still counts, while 0.1 off in two channels does not.
      const float d = std::abs(c.r - target.r) + std::abs(c.g - target.g) + std::abs(c.b - target.b);
      if (d < 0.18f) ++count;
    }
  return count;
}

TEST(GameplayScriptTest, DonePressedThenTwoTapsPourTwoRecordedColours) {
  platform::Engine engine;
  platform::RenderSystem& renderer = test_support::InstallPhoneRenderer(engine);
  FIZZMUG_SKIP_WITHOUT_GL(renderer.CanDraw());
  platform::ui::UiEventSystem::Install(engine);
  content::gameplay::RegisterGamePlay(engine);

  platform::script::StateDump dump(engine);
  content::gameplay::AddDumpSections(dump);
  test_support::SceneScriptHost host(engine);
  platform::script::ScriptRunner runner(engine, host, dump);

  const std::filesystem::path out = test_support::PictureFolder("fizzmug_gameplay");
  const std::string script = R"(pref IsFinishTutorial int 1
load GamePlay
frames 2
until gameplay.IsStep1 == true 5
wait 2.5
expect gameplay.buttons.btnDone == true
screenshot )" + (out / "gameplay_1_start.png").string() +
                             R"(
click btnDone
until gameplay.IsStep2 == true 2
wait 0.5
expect gameplay.tabs.1.chosen == true
hold Water0 1.2
wait 1.5
hold Water1 1.2
wait 2
expect gameplay.IsHandDown == true
expect record.listDropUsed.1 > 10
expect record.listWaterColors.0.g == 0.42
expect record.listWaterColors.1.b == 1
dump )" + (out / "gameplay_two_pours.json").string() +
                             R"(
screenshot )" + (out / "gameplay_2_two_pours.png").string() +
                             "\n";
  // Stop here on a failed step, since the dump and the picture read below may not have been
  // written.
  ASSERT_EQ(runner.RunText(script), 0) << runner.LastMessage();

  std::ifstream dumped(out / "gameplay_two_pours.json");
  const auto state = platform::script::Json::parse(dumped);
  const auto& record = state.at("record");
  ASSERT_EQ(record.at("listDropUsed").size(), 2u);
  EXPECT_EQ(record.at("listWaterColors").size(), 2u);
  // Each pour is recorded as its drops + 1; the drops are counted while alive
  // (a splash that leaves the glass expires in a catch area).
  const int poured = record.at("listDropUsed").at(0).get<int>() + record.at("listDropUsed").at(1).get<int>() - 2;
  // Records of 12 and 14, for example, stand for 11 + 13 = 24 poured drops, of which 19 to 24 must
  // still be alive.
  const int alive = state.at("gameplay").at("CountObjWater").get<int>();
  EXPECT_LE(alive, poured);
  EXPECT_GE(alive, poured - 5);

  // Both flavours are in the glass on the picture.
  const platform::Image picture = platform::ReadPngFile((out / "gameplay_2_two_pours.png").string());
  ASSERT_FALSE(picture.Empty());
  // The targets match the script's checks on the record: green 0.42 for the first pour, blue 1 for
  // the second.
  EXPECT_GT(PixelsLike(picture, {1.f, 0.42f, 0.62f, 1}), 200);
  EXPECT_GT(PixelsLike(picture, {0.38f, 0.6f, 1.f, 1}), 200);
}

}  // namespace
}  // namespace gameplay_testing
