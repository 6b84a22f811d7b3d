#include "app/app_script_hooks.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "app/game_app.h"
#include "app/game_script_host.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/script/script_runner.h"
#include "platform/script/state_dump.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drag_handler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/core/temp_folder.h"

using namespace platform;

namespace {

// Follows what a drag does to it: where it began, how far it went, and the frames it took.
struct DragRecorder : Component, ui::DragHandler {
  Vec2 began, ended;
  int moves = 0, ends = 0;
  int64_t firstFrame = -1, lastFrame = -1;
  bool WantsDrag(Vec2) const override { return true; }
  void OnBeginDrag(const PointerEvent& e) override {
    began = e.pressPosition;
    firstFrame = Engine::Current().GetTime().FrameCount();
  }
  void OnDrag(const PointerEvent&) override { ++moves; }
  void OnEndDrag(const PointerEvent& e) override {
    ended = e.position;
    ++ends;
    lastFrame = Engine::Current().GetTime().FrameCount();
  }
};

class AppScriptHooksTest : public ::testing::Test {
 protected:
  AppScriptHooksTest() {
    app::AppOptions options;
    options.headless = true;
    options.dataDir = data_.Path();
    options.scene = "Empty";
    app_ = std::make_unique<app::GameApp>(options);
    host_ = std::make_unique<app::GameScriptHost>(*app_);
    dump_ = std::make_unique<script::StateDump>(app_->Engine());
    runner_ = std::make_unique<script::ScriptRunner>(app_->Engine(), *host_, *dump_);
    runner_->OutputFolder(data_.Path());
    app::AddAppScriptHooks(*app_, *host_, *dump_, *runner_);
  }
  ~AppScriptHooksTest() override {
    runner_.reset();
    dump_.reset();
    host_.reset();
    app_.reset();
  }

  testkit::TempFolder data_;
  std::unique_ptr<app::GameApp> app_;
  std::unique_ptr<app::GameScriptHost> host_;
  std::unique_ptr<script::StateDump> dump_;
  std::unique_ptr<script::ScriptRunner> runner_;
};

TEST_F(AppScriptHooksTest, DragMovesThePointerOverTheGivenTimeAndReleasesAtTheEnd) {
  GameObject* canvas = GameObject::Create("DragCanvas");
  canvas->AddComponent<ui::Canvas>()->SortingOrder(3000);
  GameObject* target = GameObject::Create("DragTarget", canvas);
  auto* rect = target->AddComponent<ui::RectTransform>();
  rect->SizeDelta({400, 400});
  target->AddComponent<ui::Image>();
  auto* recorder = target->AddComponent<DragRecorder>();
  runner_->RunText("frames 1\n");

  const int64_t before = app_->Engine().GetTime().FrameCount();
  ASSERT_EQ(runner_->RunText("swipe DragTarget 300 -120 0.5\n"), 0) << runner_->LastMessage();
  EXPECT_EQ(app_->Engine().GetTime().FrameCount() - before, 30);
  EXPECT_EQ(recorder->ends, 1);
  EXPECT_GE(recorder->moves, 29);
  EXPECT_NEAR(recorder->ended.x - recorder->began.x, 300, 0.01);
  EXPECT_NEAR(recorder->ended.y - recorder->began.y, -120, 0.01);
  EXPECT_GT(recorder->lastFrame, recorder->firstFrame);
}

TEST_F(AppScriptHooksTest, ADragOutOfRangeOrOnNothingIsAScriptError) {
  struct Case {
    const char* line;
    const char* says;
  };
  for (const Case& c : {Case{"swipe Nothing 10 0 0.2", "no active object named 'Nothing'"},
                        Case{"swipe Nothing 10 0 61", "a swipe takes 0 to 60 seconds"},
                        Case{"swipe Nothing 10 0 -1", "a swipe takes 0 to 60 seconds"},
                        Case{"swipe Nothing 1e9 0 1", "at most 20000 pixels"},
                        Case{"swipe Nothing nan 0 1", "at most 20000 pixels"},
                        Case{"swipe Nothing x 0 1", "'x' is not a number"}}) {
    EXPECT_EQ(runner_->RunText(std::string(c.line) + "\n"), 2) << c.line;
    EXPECT_NE(runner_->LastMessage().find(c.says), std::string::npos) << c.line << ": " << runner_->LastMessage();
  }
}

// The system's way to end an app: the process dies of SIGKILL at that line.
TEST_F(AppScriptHooksTest, KillEndsTheProcessAtOnce) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    runner_->RunText("frames 2\nkill\nframes 1\n");
    _exit(0);  // never reached
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

}  // namespace
