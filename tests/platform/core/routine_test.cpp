/*
 * Checks when coroutine routines resume and what stops them, measured in engine frames. Small
 * coroutines write lines to a Host around their waits; the tests start them with StartRoutine, run
 * a number of frames and compare the whole log, so that order and frame number are both checked. A
 * routine runs inside StartRoutine up to its first wait, and from then on it moves only while
 * frames run. Later tests cover nested routines, the ways a routine can be stopped and waits on
 * file reads.
 */
#include "platform/core/routine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/read_file_async.h"
#include "tests/support/log_capture.h"

using namespace platform;
using platform::testkit::LogCapture;

namespace {

// Owns the routines under test and writes "<what>@<frame>" lines.
class Host : public Component {
 public:
  void Note(const std::string& what) {
    lines.push_back(what + "@" + std::to_string(Engine::Current().GetTime().FrameCount()));
  }
  std::vector<std::string> lines;
  bool ready = false;
};

using Lines = std::vector<std::string>;

Routine Frames(Host& h, int count) {
  for (int i = 0; i < count; ++i) {
    h.Note("tick");
    co_await NextFrame{};
  }
  h.Note("end");
}

Routine Scaled(Host& h, double seconds) {
  co_await WaitSeconds{seconds};
  h.Note("scaled");
}

Routine Real(Host& h, double seconds) {
  co_await WaitRealSeconds{seconds};
  h.Note("real");
}

Routine Until(Host& h) {
  // The predicate holds h by reference and is called again in each frame, so the Host must outlive
  // the wait.
  co_await WaitUntil{[&h] { return h.ready; }};
  h.Note("ready");
}

// As a local of a coroutine it reports when the body ends or when the suspended coroutine is
// destroyed, whichever comes first.
struct Guard {
  bool* destroyed;
  ~Guard() { *destroyed = true; }
};

Routine Child(Host& h, bool* childFreed) {
  Guard guard{childFreed};
  h.Note("child begins");
  co_await NextFrame{};
  h.Note("child ends");
}

Routine Parent(Host& h, bool* childFreed) {
  h.Note("parent begins");
  co_await Child(h, childFreed);
  h.Note("parent resumes");
  co_await Child(h, childFreed);
  h.Note("parent ends");
}

Routine Instant(Host& h) {
  h.Note("instant");
  co_return;
}

class RoutineTest : public ::testing::Test {
 protected:
  Host* MakeHost() { return GameObject::Create("Host")->AddComponent<Host>(); }
  RoutineScheduler& routines() { return engine.Routines(); }
  Engine engine;
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOncePerFrame) {
  Host* h = MakeHost();
  EXPECT_NE(h->StartRoutine(Frames(*h, 2)), 0u);
  EXPECT_EQ(h->lines, (Lines{"tick@0"}));
  engine.RunFrames(4);
  // Two waits separate three lines, so a count of 2 begun in frame 0 ends in frame 2. The two
  // spare frames show that nothing resumes afterwards.
  EXPECT_EQ(h->lines, (Lines{"tick@0", "tick@1", "end@2"}));
  EXPECT_EQ(routines().Count(), 0u);
}

TEST_F(RoutineTest, SecondsWaitsEndInTheFirstFrameAtOrPastTheirTime) {
  Host* h = MakeHost();
  h->StartRoutine(Scaled(*h, 0.5));
  h->StartRoutine(Real(*h, 0.25));
  h->StartRoutine(Scaled(*h, 0));  // zero still waits for the next frame
  engine.RunFrames(40);
  // At 60 frames per second 0.25 s is 15 frames and 0.5 s is 30. The log is therefore in order of
  // ending, not of starting.
  EXPECT_EQ(h->lines, (Lines{"scaled@1", "real@15", "scaled@30"}));

  // Begun mid-frame (frame 40 is over, time 40/60 s): ends 30 frames later.
  h->lines.clear();
  h->StartRoutine(Scaled(*h, 0.5));
  engine.RunFrames(31);
  EXPECT_EQ(h->lines, (Lines{"scaled@70"}));
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsButNotRealOnes) {
  Host* h = MakeHost();
  h->StartRoutine(Scaled(*h, 0.5));
  h->StartRoutine(Real(*h, 0.5));
  engine.GetTime().TimeScale(0);
  engine.RunFrames(120);
  EXPECT_EQ(h->lines, (Lines{"real@30"}));
  // At scale 2 each frame adds 2/60 s, so the 0.5 s still to wait takes 15 frames: 120 + 15 = 135.
  engine.GetTime().TimeScale(2);
  engine.RunFrames(15);
  EXPECT_EQ(h->lines, (Lines{"real@30", "scaled@135"}));
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrameAndNeverEndsInTheFrameItBegan) {
  Host* h = MakeHost();
  h->StartRoutine(Until(*h));
  engine.RunFrames(5);
  EXPECT_TRUE(h->lines.empty());
  h->ready = true;
  engine.RunFrames(1);
  EXPECT_EQ(h->lines, (Lines{"ready@6"}));

  h->StartRoutine(Until(*h));  // already true
  EXPECT_EQ(h->lines.size(), 1u);
  engine.RunFrames(1);
  EXPECT_EQ(h->lines, (Lines{"ready@6", "ready@7"}));
}

TEST_F(RoutineTest, AwaitedChildRunsToItsEndBeforeTheParentGoesOn) {
  Host* h = MakeHost();
  bool childFreed = false;
  h->StartRoutine(Parent(*h, &childFreed));
  EXPECT_EQ(h->lines, (Lines{"parent begins@0", "child begins@0"}));
  engine.RunFrames(3);
  // The child's end, the parent's resumption and the start of the second child share frame 1. Only
  // the one NextFrame in each child costs time, hence frame 2 at the end.
  EXPECT_EQ(h->lines, (Lines{"parent begins@0", "child begins@0", "child ends@1", "parent resumes@1", "child begins@1",
                             "child ends@2", "parent ends@2"}));
  EXPECT_TRUE(childFreed);
}

TEST_F(RoutineTest, StoppingTheParentFreesTheChildItWaitsOn) {
  Host* h = MakeHost();
  bool childFreed = false;
  RoutineId id = h->StartRoutine(Parent(*h, &childFreed));
  h->StopRoutine(id);
  // The child is still suspended at its first wait, so its Guard can have run only because
  // stopping the parent destroyed the child as well.
  EXPECT_TRUE(childFreed);
  engine.RunFrames(3);
  EXPECT_EQ(h->lines, (Lines{"parent begins@0", "child begins@0"}));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesForGood) {
  Host* h = MakeHost();
  h->StartRoutine(Frames(*h, 10));
  engine.RunFrames(1);
  h->Owner()->SetActive(false);
  EXPECT_EQ(routines().Count(), 0u);
  h->Owner()->SetActive(true);
  engine.RunFrames(3);
  EXPECT_EQ(h->lines, (Lines{"tick@0", "tick@1"}));

  // Disabling only the component does not stop them.
  h->StartRoutine(Frames(*h, 1));
  h->Enabled(false);
  engine.RunFrames(1);
  // The new routine ticks in frame 4, after the 1 + 3 frames above, so its end falls in frame 5.
  EXPECT_EQ(h->lines.back(), "end@5");
}

TEST_F(RoutineTest, ADestroyRequestStopsRoutinesInThatVeryFrame) {
  Host* h = MakeHost();
  h->StartRoutine(Frames(*h, 10));
  GameObject::Destroy(h->Owner());  // the wait is over in frame 1, yet nothing resumes
  engine.RunFrames(2);
  EXPECT_EQ(routines().Count(), 0u);

  Host* other = MakeHost();
  other->StartRoutine(Frames(*other, 10));
  GameObject::Destroy(other);  // the component alone
  // The count is read before another frame runs, so the stop must happen inside Destroy itself.
  EXPECT_EQ(routines().Count(), 0u);
  engine.RunFrames(1);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedAndLogged) {
  Host* h = MakeHost();
  h->Owner()->SetActive(false);
  LogCapture capture;
  // Id 0 means that no routine is left running. The empty log also shows that calling Frames only
  // creates the coroutine; its body waits until StartRoutine accepts it.
  EXPECT_EQ(h->StartRoutine(Frames(*h, 1)), 0u);
  EXPECT_TRUE(capture.Has("not active"));
  EXPECT_TRUE(h->lines.empty());
}

TEST_F(RoutineTest, ARoutineThatNeverWaitsEndsAtOnce) {
  Host* h = MakeHost();
  // The id is 0 here too although the body ran: it finished before StartRoutine returned, leaving
  // nothing for an id to name.
  EXPECT_EQ(h->StartRoutine(Instant(*h)), 0u);
  EXPECT_EQ(h->lines, (Lines{"instant@0"}));
  EXPECT_EQ(routines().Count(), 0u);
}

TEST_F(RoutineTest, StopAllRoutinesStopsOnlyThisComponentsRoutines) {
  Host* a = MakeHost();
  Host* b = MakeHost();
  a->StartRoutine(Frames(*a, 5));
  a->StartRoutine(Until(*a));
  b->StartRoutine(Frames(*b, 5));
  a->StopAllRoutines();
  EXPECT_EQ(routines().Count(), 1u);
  engine.RunFrames(1);
  EXPECT_EQ(b->lines.back(), "tick@1");
}

// The name is taken by value because the coroutine lives on after the caller's temporary string is
// gone; a reference would dangle once the routine is suspended. The target of out is written on
// resumption, so it must outlive the routine.
Routine ReadInto(Host& h, std::string name, std::optional<Bytes>* out) {
  *out = co_await ReadFileAsync{name};
  h.Note(*out ? "read " + std::string((*out)->begin(), (*out)->end()) : "missing");
}

TEST_F(RoutineTest, AwaitingAFileReadResumesInTheFrameAfterTheReadIsDelivered) {
  ASSERT_TRUE(engine.Files().WriteText("note.txt", "hello"));
  Host* h = MakeHost();
  std::optional<Bytes> found, missing;
  h->StartRoutine(ReadInto(*h, "note.txt", &found));
  h->StartRoutine(ReadInto(*h, "absent.txt", &missing));
  engine.Files().Drain();  // both reads done and delivered; the routines resume in the routine phase
  EXPECT_TRUE(h->lines.empty());
  engine.RunFrames(1);
  EXPECT_EQ(h->lines, (Lines{"read hello@1", "missing@1"}));
  // A missing file still resumes the routine, with an empty optional as the result.
  EXPECT_FALSE(missing);
}

TEST_F(RoutineTest, ARoutineStoppedWhileItsReadIsInFlightNeverResumes) {
  ASSERT_TRUE(engine.Files().WriteText("note.txt", "hello"));
  Host* h = MakeHost();
  std::optional<Bytes> out;
  h->StartRoutine(ReadInto(*h, "note.txt", &out));
  // The stop comes before Drain, so the read is delivered when its routine no longer exists.
  h->StopAllRoutines();
  engine.Files().Drain();
  engine.RunFrames(2);
  EXPECT_TRUE(h->lines.empty());
}

}  // namespace
