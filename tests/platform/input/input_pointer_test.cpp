/*
 * Checks that pointer events, injected or coming from SDL, update the state that games poll and
 * also reach the PointerSink. The sink records each call with its id and position, so a test can
 * compare the whole sequence. Most tests inject events, run a frame and then look at both sides.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/input/pointer_sink.h"

using namespace platform;

namespace {

class RecordingSink : public PointerSink {
 public:
  struct Call {
    std::string what;
    int id;
    Vec2 at;
    bool operator==(const Call&) const = default;
  };
  bool PointerDown(int id, Vec2 at) override {
    // Recorded before the press is claimed, so the log holds presses, moves and releases in the
    // order they arrived.
    calls.push_back({"down", id, at});
    return true;  // as a control would: the phone stays out of these tests
  }
  void PointerMove(int id, Vec2 at) override { calls.push_back({"move", id, at}); }
  void PointerUp(int id, Vec2 at) override { calls.push_back({"up", id, at}); }
  std::vector<Call> calls;
};

class InputPointerTest : public ::testing::Test {
 protected:
  void SetUp() override { input.SetPointerSink(&sink); }
  RecordingSink sink;  // outlives the engine
  Engine engine;
  // Refers to the object the engine owns, so it must be declared after engine.
  Input& input = *engine.AddSystem(std::make_unique<Input>(engine));
};

TEST_F(InputPointerTest, PressMoveReleaseReachTheSinkAndTheState) {
  input.InjectPointer(PointerPhase::Down, {100, 200});
  engine.RunFrames(1);
  EXPECT_TRUE(input.PointerHeld());
  EXPECT_TRUE(input.PointerPressedThisFrame());
  input.InjectPointer(PointerPhase::Move, {110, 190});
  engine.RunFrames(1);
  EXPECT_FALSE(input.PointerPressedThisFrame());
  EXPECT_EQ(input.PointerPosition(), (Vec2{110, 190}));
  input.InjectPointer(PointerPhase::Up, {120, 180});
  engine.RunFrames(1);
  EXPECT_FALSE(input.PointerHeld());
  EXPECT_TRUE(input.PointerReleasedThisFrame());
  EXPECT_EQ(input.PointerPosition(), (Vec2{120, 180}));
  EXPECT_EQ(sink.calls, (std::vector<RecordingSink::Call>{
                            {"down", 0, {100, 200}}, {"move", 0, {110, 190}}, {"up", 0, {120, 180}}}));
}

TEST_F(InputPointerTest, MovesAndReleasesOfPointersThatAreNotDownAreDropped) {
  input.InjectPointer(PointerPhase::Move, {1, 1}, 3);
  input.InjectPointer(PointerPhase::Up, {1, 1}, 3);
  engine.RunFrames(1);
  EXPECT_TRUE(sink.calls.empty());
  EXPECT_FALSE(input.PointerReleasedThisFrame());
}

TEST_F(InputPointerTest, SecondPressWithoutReleaseFinishesTheFirst) {
  input.InjectPointer(PointerPhase::Down, {5, 5});
  // Both presses use the default id 0. The first is closed with an up at its own last position,
  // {5, 5}, so the sink sees a down and an up in pairs and the touch count stays at 1.
  input.InjectPointer(PointerPhase::Down, {9, 9});
  engine.RunFrames(1);
  EXPECT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(sink.calls,
            (std::vector<RecordingSink::Call>{{"down", 0, {5, 5}}, {"up", 0, {5, 5}}, {"down", 0, {9, 9}}}));
}

TEST_F(InputPointerTest, PrimaryPointerIsTheOldestTouch) {
  input.InjectPointer(PointerPhase::Down, {10, 10}, 1);
  input.InjectPointer(PointerPhase::Down, {50, 50}, 2);
  engine.RunFrames(1);
  EXPECT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.PointerPosition(), (Vec2{10, 10}));
  // Once the oldest touch is gone, the remaining one becomes primary at the position it already
  // had, without a new event of its own.
  input.InjectPointer(PointerPhase::Up, {10, 10}, 1);
  engine.RunFrames(1);
  EXPECT_EQ(input.PointerPosition(), (Vec2{50, 50}));
}

TEST_F(InputPointerTest, BackgroundCancelsPressesSoNothingStaysPressed) {
  input.InjectPointer(PointerPhase::Down, {30, 40});
  engine.RunFrames(1);
  // No frame runs after this: the release reaches the sink within Inject, carrying the last known
  // position.
  input.Inject(AppInput{AppEventKind::EnterBackground});
  EXPECT_FALSE(input.PointerHeld());
  ASSERT_EQ(sink.calls.size(), 2u);
  EXPECT_EQ(sink.calls.back(), (RecordingSink::Call{"up", 0, {30, 40}}));
}

TEST_F(InputPointerTest, SdlEventsDriveTheEngineAndTheSink) {
  struct PauseWatcher : Component {
    std::vector<bool> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused); }
  };
  auto* watcher = GameObject::Create("W")->AddComponent<PauseWatcher>();
  input.SetScreenMetrics({540, 960, 1080, 1920});

  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 200;
  // The metrics give two pixels per window point and y is flipped: x is 100 * 2 = 200 and y is
  // 1920 - 200 * 2 = 1520.
  input.HandleSdlEvent(e);
  engine.RunFrames(1);
  ASSERT_EQ(sink.calls.size(), 1u);
  EXPECT_EQ(sink.calls[0], (RecordingSink::Call{"down", 0, {200, 1520}}));

  // SDL_Event is a union, so it is cleared before reuse; otherwise bytes of the button event would
  // show up as window fields.
  e = {};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_MINIMIZED;
  input.HandleSdlEvent(e);
  e.window.event = SDL_WINDOWEVENT_RESTORED;
  input.HandleSdlEvent(e);
  EXPECT_EQ(watcher->seen, (std::vector<bool>{true, false}));

  e = {};
  e.type = SDL_QUIT;
  input.HandleSdlEvent(e);
  EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace
