/*
 * Runs an Input system inside a real Engine, injects key events and checks the held, down and up
 * flags that each frame shows. An injected key waits in a queue until a frame runs, so the tests
 * inject first, run frames, then read. App events such as going to the background take effect
 * without a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"

using namespace platform;

namespace {

// Holds the three flags in the order held, down, up, which the braces in the tests rely on. The
// defaulted equality compares a whole frame's state at once.
struct KeyFrame {
  bool held, down, up;
  bool operator==(const KeyFrame&) const = default;
};

KeyFrame Read(const Input& input, Key key) { return {input.GetKey(key), input.GetKeyDown(key), input.GetKeyUp(key)}; }

class InputKeysTest : public ::testing::Test {
 protected:
  Engine engine;
  // The engine takes the unique_ptr, so this reference is good only while the engine lives. It
  // must stay declared after the engine that its initialiser uses.
  Input& input = *engine.AddSystem(std::make_unique<Input>(engine));
};

TEST_F(InputKeysTest, PressHoldReleaseReadOncePerFrame) {
  input.InjectKey(Key::Space, true);
  EXPECT_EQ(Read(input, Key::Space), (KeyFrame{false, false, false}));  // queued until the next frame
  engine.RunFrames(1);
  EXPECT_EQ(Read(input, Key::Space), (KeyFrame{true, true, false}));
  engine.RunFrames(1);
  EXPECT_EQ(Read(input, Key::Space), (KeyFrame{true, false, false}));
  input.InjectKey(Key::Space, false);
  engine.RunFrames(1);
  EXPECT_EQ(Read(input, Key::Space), (KeyFrame{false, false, true}));
  engine.RunFrames(1);
  EXPECT_EQ(Read(input, Key::Space), (KeyFrame{false, false, false}));
}

TEST_F(InputKeysTest, TapBetweenTwoFramesReadsAsDownAndUp) {
  input.InjectKey(Key::A, true);
  input.InjectKey(Key::A, false);
  engine.RunFrames(1);
  // The key is already up again when the frame ends, yet both edges are kept. Comparing only the
  // held state from frame to frame would lose the tap.
  EXPECT_EQ(Read(input, Key::A), (KeyFrame{false, true, true}));
}

TEST_F(InputKeysTest, RepeatedDownIsNotANewPressAndStrayUpIsIgnored) {
  input.InjectKey(Key::Left, true);
  engine.RunFrames(1);
  input.InjectKey(Key::Left, true);
  input.InjectKey(Key::Right, false);
  engine.RunFrames(1);
  EXPECT_EQ(Read(input, Key::Left), (KeyFrame{true, false, false}));
  EXPECT_EQ(Read(input, Key::Right), (KeyFrame{false, false, false}));
}

TEST_F(InputKeysTest, ComponentsSeeThePressInTheirUpdate) {
  struct Watcher : Component {
    std::vector<bool> downs;
    void Update() override { downs.push_back(Input::Find()->GetKeyDown(Key::F9)); }
  };
  auto* watcher = GameObject::Create("W")->AddComponent<Watcher>();
  engine.RunFrames(1);  // Start
  input.InjectKey(Key::F9, true);
  engine.RunFrames(2);
  // Three frames give three entries. The press injected after the first shows in the second, so
  // queued input is applied before components update, and it is gone by the third.
  EXPECT_EQ(watcher->downs, (std::vector<bool>{false, true, false}));
}

TEST_F(InputKeysTest, GoingToTheBackgroundReleasesHeldKeys) {
  input.InjectKey(Key::Down, true);
  engine.RunFrames(1);
  input.Inject(AppInput{AppEventKind::EnterBackground});
  EXPECT_TRUE(engine.ApplicationPaused());
  EXPECT_FALSE(input.GetKey(Key::Down));
  input.Inject(AppInput{AppEventKind::EnterForeground});
  EXPECT_FALSE(engine.ApplicationPaused());
}

TEST_F(InputKeysTest, OutOfRangeKeysAreIgnored) {
  input.InjectKey(static_cast<Key>(kKeyCount + 5), true);
  input.InjectKey(Key::Unknown, true);
  engine.RunFrames(1);
  EXPECT_FALSE(input.GetKey(static_cast<Key>(kKeyCount + 5)));
  EXPECT_FALSE(input.GetKeyDown(Key::Unknown));
}

}  // namespace
