/*
 * Runs swipe lines through the script runner and checks both the gesture that reaches a component
 * and the messages for bad arguments. A recorder on a test object notes the press point, the end
 * point and the frames between, and the tests compare these with the numbers in the script line.
 */
#include "app/app_script_hooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drag_handler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/scripted_game.h"

using namespace platform;

namespace {

// Follows what a drag does to it: where it began, how far it went, and the frames it took.
struct DragRecorder : Component, ui::DragHandler {
  // The start is taken from the press position, so the measured distance covers the whole gesture,
  // including any movement before the drag was recognised.
  Vec2 began, ended;
  int moves = 0, ends = 0;
  // Both stay at -1 until a drag begins and ends.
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
  test_support::ScriptedGame game_{1, "Empty"};
};

TEST_F(AppScriptHooksTest, DragMovesThePointerOverTheGivenTimeAndReleasesAtTheEnd) {
  GameObject* canvas = GameObject::Create("DragCanvas");
  // The high sorting order puts the target in front of other canvases, so the press lands on it.
  canvas->AddComponent<ui::Canvas>()->SortingOrder(3000);
  GameObject* target = GameObject::Create("DragTarget", canvas);
  auto* rect = target->AddComponent<ui::RectTransform>();
  rect->SizeDelta({400, 400});
  target->AddComponent<ui::Image>();
  auto* recorder = target->AddComponent<DragRecorder>();
  game_.Runner().RunText("frames 1\n");

  const int64_t before = game_.App().Engine().GetTime().FrameCount();
  // Half a second at 60 frames a second is 30 frames, and RunText returns only after they have
  // passed.
  ASSERT_EQ(game_.Runner().RunText("swipe DragTarget 300 -120 0.5\n"), 0) << game_.Runner().LastMessage();
  EXPECT_EQ(game_.App().Engine().GetTime().FrameCount() - before, 30);
  EXPECT_EQ(recorder->ends, 1);
  // One of the 30 frames may go to the press itself, so 29 moves are enough.
  EXPECT_GE(recorder->moves, 29);
  EXPECT_NEAR(recorder->ended.x - recorder->began.x, 300, 0.01);
  EXPECT_NEAR(recorder->ended.y - recorder->began.y, -120, 0.01);
  EXPECT_GT(recorder->lastFrame, recorder->firstFrame);
}

// No object is called Nothing, yet the bad numbers are what gets reported, so arguments are
// checked before the object is looked up. Not-a-number counts as out of range.
TEST_F(AppScriptHooksTest, ADragOutOfRangeOrOnNothingIsAScriptError) {
  struct Case {
    const char* line;
    const char* says;
  };
  for (const Case& c :
       {Case{"swipe Nothing 10 0 0.2", "no active object named 'Nothing'"},
        Case{"swipe Nothing 10 0 61", "a swipe takes 0 to 60 seconds"},
        Case{"swipe Nothing 10 0 -1", "a swipe takes 0 to 60 seconds"},
        Case{"swipe Nothing 1e9 0 1", "at most 20000 pixels"}, Case{"swipe Nothing nan 0 1", "at most 20000 pixels"},
        Case{"swipe Nothing x 0 1", "'x' is not a number"}}) {
    EXPECT_EQ(game_.Runner().RunText(std::string(c.line) + "\n"), 2) << c.line;
    EXPECT_NE(game_.Runner().LastMessage().find(c.says), std::string::npos)
        << c.line << ": " << game_.Runner().LastMessage();
  }
}

// The system's way to end an app: the process dies of SIGKILL at that line.
}  // namespace
