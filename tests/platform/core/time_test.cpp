/*
 * Checks the engine's scaled and real time, its fixed steps, and the local date and time type. The
 * TimeTest cases run frames at a known rate, 60 per second unless a test sets another, and compare
 * the totals with sums done by hand. StepCounter records from inside its callbacks which delta a
 * component sees there. The LocalDateTime tests need no engine: they convert between text,
 * calendar fields and serial seconds, with weight on leap days and malformed input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/local_clock.h"

using namespace platform;

namespace {

class StepCounter : public Component {
 public:
  // DeltaTime depends on the phase it is read in: the fixed step inside FixedUpdate, the frame's
  // own delta inside Update. Both are stored so that a test can compare them after the run.
  void FixedUpdate() override {
    ++fixedSteps;
    fixedDelta = Engine::Current().GetTime().DeltaTime();
  }
  void Update() override { frameDelta = Engine::Current().GetTime().DeltaTime(); }
  int fixedSteps = 0;
  float fixedDelta = 0, frameDelta = 0;
};

class TimeTest : public ::testing::Test {
 protected:
  Time& time() { return engine.GetTime(); }
  Engine engine;
};

TEST_F(TimeTest, ScaledTimeFollowsTheScaleAndRealTimeDoesNot) {
  engine.RunFrames(60);
  EXPECT_NEAR(time().TimeSinceStart(), 1.0, 1e-9);
  EXPECT_NEAR(time().RealTimeSinceStart(), 1.0, 1e-9);
  // Sixty frames at half scale add 0.5 s of scaled and 1 s of real time. The 30 frames at scale 0
  // then add only 0.5 s of real time, which gives 1.5 s and 2.5 s.
  time().TimeScale(0.5f);
  engine.RunFrames(60);
  EXPECT_NEAR(time().TimeSinceStart(), 1.5, 1e-9);
  EXPECT_NEAR(time().RealTimeSinceStart(), 2.0, 1e-9);
  EXPECT_FLOAT_EQ(time().DeltaTime(), 0.5f / 60);
  EXPECT_FLOAT_EQ(time().UnscaledDeltaTime(), 1.f / 60);
  time().TimeScale(0);
  engine.RunFrames(30);
  EXPECT_NEAR(time().TimeSinceStart(), 1.5, 1e-9);
  EXPECT_NEAR(time().RealTimeSinceStart(), 2.5, 1e-9);
  EXPECT_EQ(time().FrameCount(), 150);
}

TEST_F(TimeTest, FixedStepsFollowScaledTimeAndSeeTheFixedStepAsDelta) {
  auto* counter = GameObject::Create("C")->AddComponent<StepCounter>();
  engine.RunFrames(61);                // the first frame only starts the component
  EXPECT_EQ(counter->fixedSteps, 50);  // 1 s of 0.02 s steps
  EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f);
  EXPECT_FLOAT_EQ(counter->frameDelta, 1.f / 60);
  EXPECT_FALSE(time().InFixedStep());

  time().TimeScale(0);  // freezes physics
  counter->fixedSteps = 0;
  engine.RunFrames(60);
  EXPECT_EQ(counter->fixedSteps, 0);

  time().TimeScale(1);
  // The 1/60 s left from the first run survives the freeze, so 1.0167 s are to be spent, which
  // holds 101 whole steps of 0.01 s.
  time().FixedDeltaTime(0.01f);
  engine.RunFrames(60);
  EXPECT_EQ(counter->fixedSteps, 101);  // 1 s of 0.01 s steps plus the 1/60 s left over from before
}

TEST_F(TimeTest, AStallBecomesAtMostAQuarterSecond) {
  auto* counter = GameObject::Create("C")->AddComponent<StepCounter>();
  engine.RunFrames(1);
  engine.Frame(5.0);
  EXPECT_FLOAT_EQ(time().UnscaledDeltaTime(), 0.25f);
  // A quarter second would hold 12 steps of 0.02 s, so a bound of 8 means that the steps per frame
  // have a limit of their own.
  EXPECT_LE(counter->fixedSteps, 8);
  // A NaN added to a running total would stay in it for good, so such a frame has to count as 0 s
  // long.
  engine.Frame(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(time().UnscaledDeltaTime(), 0.f);
  EXPECT_FALSE(std::isnan(time().TimeSinceStart()));
}

TEST_F(TimeTest, SettersRefuseValuesThatWouldBreakTheClock) {
  time().TimeScale(-1);
  EXPECT_EQ(time().TimeScale(), 0.f);
  time().TimeScale(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(time().TimeScale(), 0.f);
  // A step of zero would never use up the time to be simulated. Both bad values are refused and
  // the default of 0.02 s stays.
  time().FixedDeltaTime(0);
  time().FixedDeltaTime(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(time().FixedDeltaTime(), 0.02f);
  time().TargetFrameRate(30);
  // RunSeconds follows the target rate, so 1 s at 30 is 30 frames. The rate of -1 set below falls
  // back to 60.
  engine.RunSeconds(1);
  EXPECT_EQ(time().FrameCount(), 30);
  time().TargetFrameRate(-1);
  EXPECT_EQ(time().TargetFrameRate(), 60);
}

TEST_F(TimeTest, TheInjectedClockMovesWithRealTimeEvenWhenTheGameIsFrozen) {
  auto clock = std::make_unique<ManualLocalClock>(LocalDateTime{2026, 3, 1, 23, 59, 30});
  // The engine takes ownership of the clock, so the raw pointer is fetched before the move. It is
  // valid only as long as the engine keeps this clock.
  ManualLocalClock* manual = clock.get();
  engine.SetClock(std::move(clock));
  time().TimeScale(0);
  engine.RunSeconds(45);
  // 23:59:30 plus 45 s passes midnight, so the day must change along with the time.
  EXPECT_EQ(engine.Clock().Now().ToIsoString(), "2026-03-02T00:00:15");
  manual->Set({2024, 2, 28, 12, 0, 0});
  EXPECT_EQ(engine.Clock().Now().AddSeconds(86400).ToIsoString(), "2024-02-29T12:00:00");
  // Weekdays count from Sunday as 0. Set was given no weekday, so it is worked out from the date.
  EXPECT_EQ(engine.Clock().Now().dayOfWeek, 3);  // a Wednesday
}

TEST(LocalDateTime, CultureTextRoundTripsAndOrdersLikeTime) {
  // The hours 0, 12 and 23 are the edges of the 12-hour form: 12 AM, 12 PM and 11 PM. Month and
  // day have no leading zero, minutes and seconds do.
  const LocalDateTime moments[] = {{2026, 1, 5, 0, 4, 5}, {2026, 12, 31, 12, 0, 0}, {1999, 7, 9, 23, 59, 59}};
  const char* texts[] = {"1/5/2026 12:04:05 AM", "12/31/2026 12:00:00 PM", "7/9/1999 11:59:59 PM"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(texts[i]);
    EXPECT_EQ(moments[i].ToCultureString(), texts[i]);
    auto parsed = LocalDateTime::ParseCultureString(texts[i]);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->ToSerialSeconds(), moments[i].ToSerialSeconds());
  }
  EXPECT_TRUE(moments[2] < moments[0]);
  EXPECT_EQ(LocalDateTime::FromSerialSeconds(moments[1].ToSerialSeconds()).ToIsoString(), "2026-12-31T12:00:00");
}

TEST(LocalDateTime, MalformedTextIsRefusedNotRolledOver) {
  // From the third text on, one part is wrong at a time: the day for its month or year, the month,
  // an hour outside 1 to 12, the minute, and the AM/PM mark misspelt or absent.
  for (const char* text :
       {"", "yesterday", "2/30/2026 1:00:00 PM", "2/29/2025 1:00:00 PM", "13/1/2026 1:00:00 PM", "1/1/2026 13:00:00 PM",
        "1/1/2026 0:00:00 AM", "1/1/2026 1:60:00 AM", "1/1/2026 1:00:00 XM", "1/1/2026 1:00:00"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(LocalDateTime::ParseCultureString(text));
  }
  // The ISO form is just as strict: hours end at 23, the "T" is required and a zone suffix is
  // refused.
  for (const char* text : {"", "2026-02-30T00:00:00", "2026-01-01T24:00:00", "2026-01-01 10:00:00",
                           "2026-01-01T10:00:00Z", "0-01-01T00:00:00"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(LocalDateTime::ParseIso(text));
  }
  EXPECT_TRUE(LocalDateTime::ParseCultureString("2/29/2024 1:00:00 PM"));
  EXPECT_TRUE(LocalDateTime::ParseIso("2024-02-29T13:00:00"));
}

// Centuries are leap years only when they divide by 400: 1900 and 2100 have
// no 29 February, 2000 and 2400 have one.
TEST(LocalDateTime, TheCenturyLeapYearRule) {
  struct Case {
    const char* iso;
    bool valid;
  };
  for (const Case& c : {Case{"1900-02-29T00:00:00", false}, Case{"2000-02-29T00:00:00", true},
                        Case{"2100-02-29T00:00:00", false}, Case{"2400-02-29T00:00:00", true}}) {
    SCOPED_TRACE(c.iso);
    EXPECT_EQ(LocalDateTime::ParseIso(c.iso).has_value(), c.valid);
  }
  // A day after 28 February: 1 March in 2100, 29 February in 2000.
  const LocalDateTime lastOfFebruary2100{2100, 2, 28, 12, 0, 0}, lastOfFebruary2000{2000, 2, 28, 12, 0, 0};
  EXPECT_EQ(lastOfFebruary2100.AddSeconds(86400).ToIsoString(), "2100-03-01T12:00:00");
  EXPECT_EQ(lastOfFebruary2000.AddSeconds(86400).ToIsoString(), "2000-02-29T12:00:00");
  // 2000 has 366 days, 1900 and 2100 have 365.
  const auto yearLength = [](int y) {
    // Both moments are midnight on 1 January, so their distance in seconds divides by 86400 into
    // whole days, with any leap day included.
    const LocalDateTime first{y, 1, 1, 0, 0, 0}, next{y + 1, 1, 1, 0, 0, 0};
    return (next.ToSerialSeconds() - first.ToSerialSeconds()) / 86400;
  };
  EXPECT_EQ(yearLength(1900), 365);
  EXPECT_EQ(yearLength(2000), 366);
  EXPECT_EQ(yearLength(2100), 365);
  EXPECT_EQ(LocalDateTime::FromSerialSeconds(0).ToIsoString(), "0001-01-01T00:00:00");
  const LocalDateTime firstOfMarch2100{2100, 3, 1, 0, 0, 0};
  // If 29 February were counted in 2100, this day would come out as Tuesday, 2.
  EXPECT_EQ(LocalDateTime::FromSerialSeconds(firstOfMarch2100.ToSerialSeconds()).dayOfWeek, 1);  // a Monday
}

}  // namespace
