/*
 * Drives the real game with injected keys and pointer presses to check the help card and its
 * start-up hint. Launch builds a game on the fixture's data folder, the input helpers advance
 * frames so that each change is seen, and the checks read label texts or pixels of a captured
 * screen. The folder outlives a relaunch, so what one launch remembers reaches the next within a
 * test.
 */
#include "app/desktop_help.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/render/png_codec.h"
#include "platform/render/render_system.h"
#include "platform/ui/label.h"
#include "tests/support/temp_folder.h"

using namespace platform;

namespace {

// The real game, headless, in a fresh data folder.
class DesktopHelpTest : public ::testing::Test {
 protected:
  // The old game is destroyed before the new one is built, so two never share the data folder.
  // Calling this again in a test acts as a restart with the saved state kept.
  void Launch(const std::string& settings = "") {
    app_.reset();
    app::AppOptions options;
    options.headless = true;
    options.dataDir = data_.Path();
    if (!settings.empty()) {
      // The temporary stream closes at the end of this statement, so the file is complete before
      // the game reads it.
      std::ofstream(data_.File("test_settings.json")) << settings;
      options.settingsFile = data_.File("test_settings.json");
    }
    app_ = std::make_unique<app::GameApp>(options);
    Frames(2);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app_->AdvanceFrame();
  }
  // Counts 60 frames to a second and rounds to the nearest frame: 0.5 gives 30.
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  // Down and up each get a frame of their own, so the game sees a press and then a release.
  void Press(Key key) {
    Input::Find()->InjectKey(key, true);
    Frames(1);
    Input::Find()->InjectKey(key, false);
    Frames(1);
  }
  app::DesktopHelp& Help() { return *app::DesktopHelp::Find(); }
  std::vector<std::string> HelpTexts() {
    std::vector<std::string> out;
    for (auto* label : GameObject::Find("DesktopHelp")->GetComponentsInChildren<ui::Label>())
      out.push_back(label->Text());
    return out;
  }
  // Compares whole label texts, so part of a line does not match.
  bool Mentions(const std::string& text) {
    const auto texts = HelpTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  void TearDown() override { app_.reset(); }

  // Declared before the game, so the folder is destroyed after it.
  testkit::TempFolder data_;
  std::unique_ptr<app::GameApp> app_;
};

TEST_F(DesktopHelpTest, F1OpensTheHelpOverEverythingAndClosesIt) {
  Launch();
  ASSERT_NE(app::DesktopHelp::Find(), nullptr);
  EXPECT_FALSE(Help().IsOpen());
  Press(Key::F1);
  ASSERT_TRUE(Help().IsOpen());
  EXPECT_TRUE(Mentions("Shake for a refill"));
  EXPECT_TRUE(Mentions("Go offline, or back online"));

  // Drawn above the game: the card's cream, and the shade at the screen's edge.
  const Image shot = RenderSystem::Current()->CaptureScreen(1, 3);
  ASSERT_FALSE(shot.Empty());
  // The card's right margin, clear of the text.
  const Color middle = shot.GetPixel(shot.width / 2 + 455 * shot.width / 1080, shot.height / 2);
  // Offsets are in units of a 1080-wide layout and scaled to the shot. At a width of 360 the
  // sample sits at 180 + 151 = 331.
  EXPECT_GT(middle.r, 0.9f);
  EXPECT_GT(middle.g, 0.85f);
  EXPECT_GT(middle.b, 0.85f);
  const Color edge = shot.GetPixel(8, shot.height / 2);
  // The three channels can add up to 3, so a sum below 1.8 means the shade darkens the edge.
  EXPECT_LT(edge.r + edge.g + edge.b, 1.8f);
  // The picture is kept only when this variable names a folder; the checks do not depend on it.
  if (const char* keep = std::getenv("FIZZMUG_TEST_PICTURES"))
    WritePngFile((std::filesystem::path(keep) / "desktop_help.png").string(), shot);

  Press(Key::F1);
  EXPECT_FALSE(Help().IsOpen());
  Press(Key::F1);
  Press(Key::Escape);
  EXPECT_FALSE(Help().IsOpen());
  Press(Key::Escape);  // Escape only closes
  EXPECT_FALSE(Help().IsOpen());
}

TEST_F(DesktopHelpTest, AClickAnywhereClosesItAndReachesNothingBelow) {
  Launch();
  Press(Key::F1);
  ASSERT_TRUE(Help().IsOpen());
  Input& input = *Input::Find();
  // A corner point lies outside the card, so this shows that a press on the shade closes the help
  // too.
  input.InjectPointer(PointerPhase::Down, {30, 30});
  Frames(1);
  input.InjectPointer(PointerPhase::Up, {30, 30});
  Frames(1);
  EXPECT_FALSE(Help().IsOpen());
  EXPECT_FALSE(input.Motion().Engaged());  // the help took the press, not the phone
}

TEST_F(DesktopHelpTest, HintShowsBrieflyUntilTheHelpHasBeenOpened) {
  Launch();
  EXPECT_TRUE(Help().HintShown());
  const Image shot = RenderSystem::Current()->CaptureScreen(1, 3);
  ASSERT_FALSE(shot.Empty());
  // The height is scaled by the width as well, because the layout follows the width: 110 becomes
  // 36 in a shot 360 wide.
  const Color pill = shot.GetPixel(shot.width / 2 - 240 * shot.width / 1080, 110 * shot.width / 1080);
  EXPECT_LT(pill.r + pill.g + pill.b, 1.5f);  // the dark pill near the top, over the light game
  if (const char* keep = std::getenv("FIZZMUG_TEST_PICTURES"))
    WritePngFile((std::filesystem::path(keep) / "desktop_help_hint.png").string(), shot);
  // Half a second extra takes the check clear of the moment the hint goes away.
  Seconds(app::DesktopHelp::kHintSeconds + 0.5);
  EXPECT_FALSE(Help().HintShown());

  Launch();  // not opened yet: shown again
  EXPECT_TRUE(Help().HintShown());
  // Opening the help hides the hint at once and is remembered in the data folder, which is what
  // the third launch finds.
  Press(Key::F1);
  EXPECT_FALSE(Help().HintShown());
  Press(Key::F1);

  Launch();  // found once: never again
  EXPECT_FALSE(Help().HintShown());
}

TEST_F(DesktopHelpTest, TheMotionAlternativeLinesFollowTheSetting) {
  Launch();
  Press(Key::F1);
  EXPECT_TRUE(Mentions("Drag an empty spot to tip"));
  EXPECT_TRUE(Mentions("An empty spot shakes too"));
  Press(Key::F1);

  // The setting changes while the help is closed, and the next opening shows the new set of lines.
  Input::Find()->MotionAlternative(false);
  Press(Key::F1);
  EXPECT_FALSE(Mentions("Drag an empty spot to tip"));
  EXPECT_FALSE(Mentions("An empty spot shakes too"));
  EXPECT_TRUE(Mentions("Shake for a refill"));
}

// The same setting comes from the file here, so it must already be off before any input is made.
TEST_F(DesktopHelpTest, TheSettingsFileTurnsTheMotionAlternativeOff) {
  Launch(R"({"input": {"motion_alternative": false}})");
  EXPECT_FALSE(Input::Find()->MotionAlternative());
  Press(Key::F1);
  EXPECT_FALSE(Mentions("Drag an empty spot to tip"));
}

}  // namespace
