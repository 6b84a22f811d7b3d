/*
 * Checks a timeline that holds callbacks until their delay has passed on the engine's clock.
 * Advancing the engine moves the time, but callbacks run only inside Pump, so each test does both,
 * frame by frame or in one jump.
 */
#include "platform/sdk/report_timeline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"

using namespace platform;
using platform::sdk::ReportTimeline;

namespace {

class ReportTimelineTest : public ::testing::Test {
 protected:
  // One engine frame, then the pump the SDK system would run at its start.
  void Frame() {
    // The frame goes first so that the pump sees the new time.
    engine.RunFrames(1);
    timeline.Pump();
  }
  // Must stay declared before timeline, which is constructed from this engine's clock.
  Engine engine;
  ReportTimeline timeline{engine.GetTime()};
  std::vector<std::string> ran;
};

}  // namespace

TEST_F(ReportTimelineTest, ADelayFallsOnTheFrameThatReachesIt) {
  timeline.After(2.0, [&] { ran.push_back("two"); });
  // 119 frames make about 1.983 s, just short of the delay.
  for (int i = 0; i < 119; ++i) Frame();
  EXPECT_TRUE(ran.empty());
  Frame();  // 120 frames of 1/60 s
  EXPECT_EQ(ran, (std::vector<std::string>{"two"}));
}

TEST_F(ReportTimelineTest, ZeroDelayMeansTheNextPumpNeverTheCurrentOne) {
  timeline.After(0, [&] {
    ran.push_back("outer");
    timeline.After(0, [&] { ran.push_back("inner"); });
  });
  timeline.Pump();  // no time has passed, but it was scheduled before this pump
  EXPECT_EQ(ran, (std::vector<std::string>{"outer"}));
  timeline.Pump();
  EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(ReportTimelineTest, DueEntriesRunInDueOrderThenSchedulingOrder) {
  timeline.After(0.5, [&] { ran.push_back("late"); });
  timeline.After(0.1, [&] { ran.push_back("early-a"); });
  timeline.After(0.1, [&] { ran.push_back("early-b"); });
  const auto cancelled = timeline.After(0.2, [&] { ran.push_back("cancelled"); });
  EXPECT_TRUE(timeline.Cancel(cancelled));
  // By the single pump below all delays have passed, so the order comes from the due times, 0.1
  // before 0.5, and for equal times from the order of scheduling.
  engine.RunSeconds(1.0);
  timeline.Pump();
  EXPECT_EQ(ran, (std::vector<std::string>{"early-a", "early-b", "late"}));
}

TEST_F(ReportTimelineTest, RunsOnRealTimeWhileGameTimeIsFrozen) {
  // At scale 0 game time stands still, yet 30 frames of 1/60 s must still take 0.5 s off the
  // delay.
  engine.GetTime().TimeScale(0);
  const auto id = timeline.After(1.0, [&] { ran.push_back("done"); });
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_NEAR(timeline.SecondsLeft(id), 0.5, 1e-6);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"done"}));
}
