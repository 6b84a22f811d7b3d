/*
 * Checks delayed calls made through a component: when they come, in which order, and what cancels
 * them. Each call records its name and the frame it ran in, so one list shows both order and
 * timing. The expected frames follow from steps of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

using namespace platform;

namespace {

class Caller : public Component {
 public:
  void Call(const std::string& name, float delay) {
    // The callback keeps its own copy of the name, since it runs after Call has returned.
    Invoke(name, delay,
           [this, name] { lines.push_back(name + "@" + std::to_string(Engine::Current().GetTime().FrameCount())); });
  }
  std::vector<std::string> lines;
};

using Lines = std::vector<std::string>;

class InvokeTest : public ::testing::Test {
 protected:
  Caller* MakeCaller() { return GameObject::Create("Caller")->AddComponent<Caller>(); }
  Engine engine;
};

TEST_F(InvokeTest, CallsComeInTheFirstFrameAtOrPastTheirTimeInOrderOfDueTime) {
  Caller* c = MakeCaller();
  c->Call("late", 0.5f);
  c->Call("early", 0.25f);
  c->Call("now", 0);
  engine.RunFrames(40);
  // At 60 frames a second, 0.25 s is frame 15 and 0.5 s is frame 30. A zero delay still waits for
  // the next frame, the first.
  EXPECT_EQ(c->lines, (Lines{"now@1", "early@15", "late@30"}));
}

TEST_F(InvokeTest, CancelByNameCancelsEveryPendingCallOfThatName) {
  Caller* c = MakeCaller();
  c->Call("pulse", 0.1f);
  c->Call("pulse", 0.2f);
  c->Call("other", 0.1f);
  EXPECT_TRUE(c->IsInvoking("pulse"));
  c->CancelInvoke("pulse");
  EXPECT_FALSE(c->IsInvoking("pulse"));
  EXPECT_TRUE(c->IsInvoking("other"));
  engine.RunFrames(30);
  EXPECT_EQ(c->lines, (Lines{"other@6"}));
  EXPECT_FALSE(c->IsInvoking("other"));

  c->Call("a", 0.1f);
  c->Call("b", 0.1f);
  c->CancelInvoke();
  engine.RunFrames(30);
  // Still only the line from before: cancelling without a name dropped both "a" and "b".
  EXPECT_EQ(c->lines.size(), 1u);
}

TEST_F(InvokeTest, ScaledTimeHoldsCallsWhileTheGameIsFrozen) {
  Caller* c = MakeCaller();
  c->Call("init", 0.2f);
  engine.GetTime().TimeScale(0);
  engine.RunFrames(100);
  EXPECT_TRUE(c->lines.empty());
  engine.GetTime().TimeScale(1);
  engine.RunFrames(12);
  // The 0.2 s need 12 running frames. The 100 frozen ones add nothing to the delay but still count
  // as frames, hence 112.
  EXPECT_EQ(c->lines, (Lines{"init@112"}));
}

TEST_F(InvokeTest, CallsSurviveDeactivationButNotDestruction) {
  Caller* kept = MakeCaller();
  kept->Call("kept", 0.1f);
  // An inactive owner does not stop the call, which still comes at frame 6.
  kept->Owner()->SetActive(false);

  Caller* dropped = MakeCaller();
  dropped->Call("dropped", 0.1f);
  GameObject::Destroy(dropped->Owner());
  EXPECT_FALSE(dropped->IsInvoking("dropped"));  // cancelled with the request
  dropped->Call("too late", 0);                  // refused once destruction is pending
  EXPECT_FALSE(dropped->IsInvoking("too late"));

  engine.RunFrames(10);
  EXPECT_EQ(kept->lines, (Lines{"kept@6"}));
}

TEST_F(InvokeTest, ACallMayScheduleAndCancelOthers) {
  Caller* c = MakeCaller();
  c->Invoke("first", 0.1f, [c] {
    c->lines.push_back("first");
    c->CancelInvoke("second");
    c->Call("third", 0);
  });
  c->Call("second", 0.1f);
  engine.RunFrames(10);
  // "first" runs in frame 6 and cancels "second", due in that same frame. "third" has no delay but
  // was scheduled during frame 6, so it comes in frame 7.
  EXPECT_EQ(c->lines, (Lines{"first", "third@7"}));
}

}  // namespace
