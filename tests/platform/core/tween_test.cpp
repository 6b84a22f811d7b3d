/*
 * Checks that tweens reach the right value in the right frame and call back as often as they
 * should. Most tests start a tween that writes to a local variable or an object's transform, run
 * part of its duration at 60 frames per second, compare the value with one worked out by hand,
 * then run to the end. The handle returned on creation sets options and later pauses or kills the
 * tween. The rest covers the ease curves on their own, the clock shared with timed calls and
 * routines, and handles whose tween or engine is gone.
 */
#include "platform/tween/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/tween/ease.h"

using namespace platform;

namespace {

class TweenTest : public ::testing::Test {
 protected:
  int64_t Frame() { return engine.GetTime().FrameCount(); }
  Engine engine;
};

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheEndValueIsExact) {
  float v = -1;
  TweenHandle h = tween::Value(0, 10, 1.f, [&](float x) { v = x; });
  engine.RunFrames(30);
  EXPECT_NEAR(v, 7.5f, 1e-3f);  // 1 - (1 - 0.5)^2 = 0.75
  engine.RunFrames(30);
  // This compares exactly, without a tolerance: sixty added steps of 1/60 s need not sum to 1, so
  // the end value must be written as given and not computed from the elapsed time.
  EXPECT_EQ(v, 10.f);
  EXPECT_FALSE(h.IsActive());
}

struct EaseCase {
  Ease ease;
  float t, expected;
};

TEST(Ease, CurvesHitTheirEndsAndKnownMidpoints) {
  // InOutQuad and InOutCubic are read at 0.25, where 2t^2 is 0.125 and 4t^3 is 0.0625; at 0.5 both
  // would give just 0.5. Back and Elastic curves may leave the range 0 to 1 on their way, as
  // -0.0877 and 1.0156 show.
  const EaseCase cases[] = {
      {Ease::Linear, 0.5f, 0.5f},         {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InSine, 0.5f, 0.29289322f},  {Ease::OutSine, 0.5f, 0.70710677f},
      {Ease::InOutSine, 0.5f, 0.5f},      {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.5f, 0.5f},      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::OutElastic, 0.5f, 1.015625f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_EQ(Evaluate(c.ease, 0), 0.f);
    EXPECT_EQ(Evaluate(c.ease, 1), 1.f);
    // Progress outside 0 to 1 is held at the nearer end.
    EXPECT_EQ(Evaluate(c.ease, -3), 0.f);
    EXPECT_EQ(Evaluate(c.ease, 7), 1.f);
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
  }
  // These curves are symmetric about their middle: InOutQuad gives 0.02 at 0.1 and 0.98 at 0.9,
  // which sum to 1.
  for (Ease e : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutSine, Ease::InOutBack})
    for (float t : {0.1f, 0.3f, 0.45f}) EXPECT_NEAR(Evaluate(e, t) + Evaluate(e, 1 - t), 1.f, 1e-5f);
}

TEST_F(TweenTest, RestartLoopsBeginEachLegAfreshAndCompleteOnce) {
  float v = 0;
  int steps = 0, completions = 0;
  tween::Value(0, 1, 0.5f, [&](float x) { v = x; })
      .SetEase(Ease::Linear)
      .SetLoops(3, LoopType::Restart)
      .OnStepComplete([&] { ++steps; })
      .OnComplete([&] { ++completions; });
  engine.RunFrames(45);  // a quarter second into the second leg
  EXPECT_NEAR(v, 0.5f, 1e-4f);
  EXPECT_EQ(steps, 1);
  engine.RunFrames(45);
  // Three legs of 30 frames are over. The last leg counts as a step as well, and the value stays
  // at 1 instead of jumping back to the start.
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(v, 1.f);
  engine.RunFrames(10);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, YoyoLoopsGoThereAndBack) {
  float v = 0;
  bool done = false;
  tween::Value(0, 1, 0.5f, [&](float x) { v = x; }).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
    done = true;
  });
  engine.RunFrames(30);
  EXPECT_NEAR(v, 1.f, 1e-4f);
  engine.RunFrames(10);
  // Ten frames into the 30 of the way back: 1 - 10/30 = 2/3.
  EXPECT_NEAR(v, 2.f / 3, 1e-4f);
  engine.RunFrames(20);
  EXPECT_EQ(v, 0.f);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, IncrementalLoopsGoOnByTheSameDistance) {
  auto* o = GameObject::Create("O");
  o->GetTransform().Position({1, 0, 0});
  // The 2 is a position, so the distance is 1 from the start at 1. The legs run from 1 to 2, 2 to
  // 3 and 3 to 4.
  tween::MoveX(o, 2, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
  engine.RunFrames(45);
  EXPECT_NEAR(o->GetTransform().Position().x, 2.5f, 1e-3f);  // halfway through the second leg, 2 to 3
  engine.RunFrames(45);
  EXPECT_EQ(o->GetTransform().Position().x, 4.f);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
  float v = 0;
  // A count of -1 means no limit. One leg lasts 6 frames, so the 600 frames below cover about 100
  // legs.
  TweenHandle h = tween::Value(0, 1, 0.1f, [&](float x) { v = x; }).SetLoops(-1, LoopType::Yoyo);
  engine.RunFrames(600);
  EXPECT_TRUE(h.IsActive());
  h.Kill();
  EXPECT_FALSE(h.IsActive());
  const float held = v;
  engine.RunFrames(3);
  EXPECT_EQ(v, held);
}

TEST_F(TweenTest, ADelayedTweenTakesItsStartValueWhenTheDelayEnds) {
  float x = 0;
  std::vector<float> seen;
  // The getter is read when the delay ends, in frame 15, so the 4 assigned below becomes the start
  // instead of 0. The 30 frames after that lead from 4 to 10, with 7 halfway.
  tween::To([&] { return x; },
            [&](float value) {
              x = value;
              seen.push_back(value);
            },
            10.f, 0.5f)
      .SetEase(Ease::Linear)
      .SetDelay(0.25f);
  engine.RunFrames(10);
  EXPECT_TRUE(seen.empty());
  x = 4;  // moved by someone else during the delay
  engine.RunFrames(5);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NEAR(seen.back(), 4.f, 1e-4f);
  engine.RunFrames(15);
  EXPECT_NEAR(x, 7.f, 1e-4f);
  engine.RunFrames(15);
  EXPECT_EQ(x, 10.f);
}

TEST_F(TweenTest, DelayedCallsIgnoreTheTimeScaleUnlessAskedNotTo) {
  std::vector<std::string> lines;
  engine.GetTime().TimeScale(0);
  tween::DelayedCall(0.5f, [&] { lines.push_back("real@" + std::to_string(Frame())); });
  // The last argument, false, puts this call on scaled time. That time stands still until frame
  // 60, so its 30 frames end in frame 90.
  tween::DelayedCall(
      0.5f, [&] { lines.push_back("scaled@" + std::to_string(Frame())); }, false);
  engine.RunFrames(60);
  EXPECT_EQ(lines, (std::vector<std::string>{"real@30"}));
  engine.GetTime().TimeScale(1);
  engine.RunFrames(30);
  EXPECT_EQ(lines, (std::vector<std::string>{"real@30", "scaled@90"}));
}

// A tween, a timed call and a routine wait made in the same Update all end
// in the same frame: the first whose time is at least creation + delay.
class Starter : public Component {
 public:
  // Acts in frame 10 alone, so that all three waits begin once and in the middle of a frame. Half
  // a second later is frame 40.
  void Update() override {
    if (Engine::Current().GetTime().FrameCount() != 10) return;
    auto note = [this](const char* what) {
      // The returned lambda is called long after note is gone, so it keeps its own copies of this
      // and of the pointer, which refers to a string literal.
      return [this, what] {
        lines.push_back(std::string(what) + "@" + std::to_string(Engine::Current().GetTime().FrameCount()));
      };
    };
    tween::DelayedCall(0.5f, note("tween"));
    Invoke("invoke", 0.5f, note("invoke"));
    StartRoutine(Wait(*this));
  }
  static Routine Wait(Starter& self) {
    co_await WaitSeconds{0.5f};
    self.lines.push_back("routine@" + std::to_string(Engine::Current().GetTime().FrameCount()));
  }
  std::vector<std::string> lines;
};

TEST_F(TweenTest, TweensMadeMidFrameKeepTheSameClockAsTimedCallsAndRoutines) {
  auto* s = GameObject::Create("S")->AddComponent<Starter>();
  engine.RunFrames(45);
  // They were created in the order tween, invoke, routine. The expected list pins the order within
  // a frame instead: timed calls, then routines, then tweens.
  EXPECT_EQ(s->lines, (std::vector<std::string>{"invoke@40", "routine@40", "tween@40"}));
}

TEST_F(TweenTest, KillStopsWhereItIsUnlessAskedToComplete) {
  float a = 0, b = 0, c = 0;
  int completions = 0;
  TweenHandle ha = tween::Value(0, 1, 1.f, [&](float x) { a = x; }).OnComplete([&] { ++completions; });
  TweenHandle hb = tween::Value(0, 1, 1.f, [&](float x) { b = x; }).OnComplete([&] { ++completions; });
  TweenHandle hc = tween::Value(0, 1, 1.f, [&](float x) { c = x; }).SetLoops(2, LoopType::Yoyo);
  // A quarter of the way in, all three values lie between 0 and 1, so the later checks on b and c
  // can pass only if completing moves them to their ends.
  engine.RunFrames(15);
  ha.Kill();
  tween::Kill(hb, true);
  hc.Kill(true);
  EXPECT_GT(a, 0.f);
  EXPECT_LT(a, 1.f);
  EXPECT_EQ(b, 1.f);
  EXPECT_EQ(c, 0.f);  // two yoyo legs end where they began
  EXPECT_EQ(completions, 1);
  ha.Kill(true);  // already dead: nothing
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(engine.Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, KillTargetAndTargetDeathEndObjectTweensSilently) {
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B");
  int completions = 0;
  tween::Move(a, {2, 0, 0}, 1.f).OnComplete([&] { ++completions; });
  tween::Scale(a, 2.f, 1.f).OnComplete([&] { ++completions; });
  TweenHandle hb = tween::MoveX(b, 4, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  engine.RunFrames(30);
  EXPECT_NEAR(b->GetTransform().Position().x, 2.f, 1e-4f);
  // Tweens are found by the object they move. The result is the number ended, so a second call
  // finds none.
  EXPECT_EQ(tween::KillTarget(a), 2);
  EXPECT_EQ(tween::KillTarget(a), 0);
  GameObject::Destroy(b);
  // This goes on to frame 70, past frame 60 where the tween on b would have completed. The count
  // of 0 therefore shows that a destroyed target ends it without OnComplete.
  engine.RunFrames(40);
  EXPECT_FALSE(hb.IsActive());
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, EachTweenChoosesScaledOrRealTime) {
  auto* o = GameObject::Create("O");
  bool scaledDone = false, realDone = false;
  engine.GetTime().TimeScale(0.5f);
  tween::LocalMove(o, {1, 0, 0}, 1.f).OnComplete([&] { scaledDone = true; });
  // SetUpdate(true) puts this tween on real time, so it is done after 60 frames. The move has then
  // had only 0.5 s of its second: 1 - (1 - 0.5)^2 = 0.75.
  tween::Value(0, 1, 1.f, [](float) {}).SetUpdate(true).OnComplete([&] { realDone = true; });
  engine.RunFrames(60);
  EXPECT_TRUE(realDone);
  EXPECT_FALSE(scaledDone);
  EXPECT_NEAR(o->GetTransform().LocalPosition().x, 0.75f, 1e-3f);
  engine.RunFrames(60);
  EXPECT_TRUE(scaledDone);
  EXPECT_EQ(o->GetTransform().LocalPosition(), (Vec3{1, 0, 0}));
}

TEST_F(TweenTest, PausedTweensHoldTheirPlace) {
  float v = 0;
  TweenHandle h = tween::Value(0, 1, 1.f, [&](float x) { v = x; }).SetEase(Ease::Linear);
  engine.RunFrames(15);
  h.Pause();
  engine.RunFrames(30);
  EXPECT_NEAR(v, 0.25f, 1e-4f);
  h.Play();
  engine.RunFrames(15);
  // Only the 15 + 15 frames of play count; with the 30 paused ones the tween would already be
  // over.
  EXPECT_NEAR(v, 0.5f, 1e-4f);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
  std::vector<std::string> lines;
  TweenHandle victim = tween::DelayedCall(1.f, [&] { lines.push_back("victim"); });
  tween::DelayedCall(0.5f, [&] {
    // The victim and the follow-up are both due in frame 60, so only this Kill keeps "victim" out
    // of the list. Killing and creating happen here while tweens are being advanced, so that pass
    // has to cope with changes to its own set.
    victim.Kill();
    tween::DelayedCall(0.5f, [&] { lines.push_back("follow-up@" + std::to_string(Frame())); });
  });
  engine.RunFrames(90);
  EXPECT_EQ(lines, (std::vector<std::string>{"follow-up@60"}));
}

TEST(TweenHandleLifetime, AHandleOutlivingItsEngineDoesNothing) {
  TweenHandle kept;
  {
    // No frame runs in this block, so the tween is still active when the engine is destroyed.
    Engine engine;
    kept = tween::Value(0, 1, 1.f, [](float) {});
    EXPECT_TRUE(kept.IsActive());
  }
  Engine next;
  EXPECT_FALSE(kept.IsActive());
  // Setters on a dead handle can still be chained and change nothing. FAIL would report it if the
  // callback ran, be it through Kill(true) or the new engine's frames.
  kept.SetEase(Ease::Linear).SetDelay(1).OnComplete([] { FAIL(); });
  kept.Kill(true);
  next.RunFrames(2);
}

}  // namespace
