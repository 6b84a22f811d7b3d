// The pacing rule: elapsed = timeNow - timeLastShowAds - rewarded watch time,
// on the clock of 30-day months, against ads_interval.
#include <gtest/gtest.h>

#include "tests/ads/ads_rig.h"

using platform::LocalDateTime;

namespace {

// Asks as a screen does; true when an ad was shown (the continuation then
// waits for the close), false when the continuation ran at once.
bool Paced(ads_test::AdsRig& rig) {
  // Works because the pacing rule decides inside the ShowInterstitial call: a refusal runs the
  // continuation before the call returns, so the counter must be read before PastTheWait. Read any
  // later, a continuation run during the wait would look like a refusal.
  int ran = 0;
  const size_t before = rig.Shows();
  AdsControl::Instance().ShowInterstitial([&ran] { ++ran; });
  const bool ranAtOnce = ran == 1;
  rig.PastTheWait();
  const bool shown = rig.Shows() == before + 1;
  EXPECT_NE(ranAtOnce, shown) << "either at once or after an ad, never both";
  if (shown) {
    EXPECT_EQ(ran, 0) << "the continuation waits for the ad";
    // The close runs the continuation and restamps the pacing clock, so a later Paced call on the
    // same rig measures from here. After a refusal the stamp stays where it was.
    rig.InterstitialClosed();
  }
  EXPECT_EQ(ran, 1);
  return shown;
}

struct PacingCase {
  const char* name;
  int interval;
  int watchedFrom, watchedTo;  // a rewarded video over these seconds after start-up (none when equal)
  int askedAt;                 // seconds after start-up
  bool shown;
};

class PacingTable : public ::testing::TestWithParam<PacingCase> {};

TEST_P(PacingTable, ShowsOnlyOnceTheIntervalHasPassed) {
  const PacingCase& c = GetParam();
  ads_test::RigOptions options;
  options.adsInterval = c.interval;
  ads_test::AdsRig rig(std::move(options));
  // Equal bounds skip the video, which leaves the watch time untouched. The clock is moved between
  // the opened and closed reports because that gap is what gets measured: 5 to 45 gives 40
  // seconds.
  if (c.watchedTo > c.watchedFrom) {
    rig.SecondsAfterStart(c.watchedFrom);
    AdsControl::Instance().ShowRewarded([] {});
    rig.Reports().rewarded.opened.Emit(rig.Info("rewarded_video"));
    rig.SecondsAfterStart(c.watchedTo);
    rig.Reports().rewarded.closed.Emit(rig.Info("rewarded_video"));
    rig.engine.RunFrames(2);
    EXPECT_EQ(rig.manager->timePausedGane, c.watchedTo - c.watchedFrom);
  }
  rig.SecondsAfterStart(c.askedAt);
  EXPECT_EQ(Paced(rig), c.shown);
}

// Elapsed counts from start-up and the bound is inclusive: 24 is refused and 25 passes. With the
// video, 64 - 40 = 24 is refused and 65 - 40 = 25 shows the ad.
INSTANTIATE_TEST_SUITE_P(Pacing, PacingTable,
                         ::testing::Values(PacingCase{"OneSecondShort", 25, 0, 0, 24, false},
                                           PacingCase{"IntervalReachedExactly", 25, 0, 0, 25, true},
                                           PacingCase{"FetchedIntervalHoldsLonger", 30, 0, 0, 29, false},
                                           PacingCase{"RewardedWatchTimeIsNotGameTime", 25, 5, 45, 64, false},
                                           PacingCase{"RewardedWatchTimeThenTheInterval", 25, 5, 45, 65, true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The start moment doubles as the last-ad stamp, since start-up stamps the pacing clock, so each
// row compares two calendar moments directly.
struct CalendarCase {
  const char* name;
  LocalDateTime start;
  LocalDateTime asked;
  bool shown;
};

class CalendarTable : public ::testing::TestWithParam<CalendarCase> {};

TEST_P(CalendarTable, FollowsTheThirtyDayMonthClock) {
  const CalendarCase& c = GetParam();
  ads_test::RigOptions options;
  options.start = c.start;
  ads_test::AdsRig rig(std::move(options));
  rig.At(c.asked);
  EXPECT_EQ(Paced(rig), c.shown);
}

// Months count as 30 days, so 31 January and 1 February share a day number: row one gives 20 -
// 86390 = -86370 seconds. From 28 February to 1 March the clock advances three days, so 3 real
// seconds count as 172803. The New Year rows rely on the year not being counted: 1 June is day 6 *
// 30 + 1 = 181, still behind 31 December at 12 * 30 + 31 = 391.
INSTANTIATE_TEST_SUITE_P(
    Calendar, CalendarTable,
    ::testing::Values(
        // After the 31st the clock falls back by 86 399 s ...
        CalendarCase{"MidnightAfterThe31stFallsBack", {2026, 1, 31, 23, 59, 50}, {2026, 2, 1, 0, 0, 20}, false},
        // ... and catches up a day later: elapsed is exactly 25 again.
        CalendarCase{"ADayAfterThe31stCatchesUp", {2026, 1, 31, 23, 59, 50}, {2026, 2, 2, 0, 0, 15}, true},
        CalendarCase{"ThirtyDayMonthEndIsSeamless", {2026, 4, 30, 23, 59, 50}, {2026, 5, 1, 0, 0, 15}, true},
        CalendarCase{"ShortMonthJumpsAhead", {2026, 2, 28, 23, 59, 58}, {2026, 3, 1, 0, 0, 1}, true},
        CalendarCase{"NewYearFallsBackAYear", {2026, 12, 31, 23, 59, 50}, {2027, 1, 1, 0, 0, 15}, false},
        CalendarCase{"NewYearStaysBackForMonths", {2026, 12, 31, 23, 59, 50}, {2027, 6, 1, 12, 0, 0}, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Pacing, AfterTheNewYearOnlyAResumeAdRestartsThePacingClock) {
  ads_test::RigOptions options;
  options.start = {2026, 12, 31, 23, 59, 50};
  ads_test::AdsRig rig(std::move(options));
  rig.At({2027, 1, 1, 9, 0, 0});
  EXPECT_FALSE(Paced(rig));
  int ran = 0;
  AdsControl::Instance().ShowInterstitialResume([&ran] { ++ran; });
  rig.PastTheWait();
  ASSERT_EQ(rig.Shows(), 1u) << "a resume ad skips the pacing rule";
  // Sets the clock to exactly 9:00:00 before the close, whatever the wait did to it, so that the
  // checks at 24 and 25 seconds count from a known stamp.
  rig.At({2027, 1, 1, 9, 0, 0});
  rig.InterstitialClosed();
  EXPECT_EQ(ran, 1);
  rig.engine.RunFrames(2);
  rig.At({2027, 1, 1, 9, 0, 24});
  EXPECT_FALSE(Paced(rig));
  rig.At({2027, 1, 1, 9, 0, 25});
  EXPECT_TRUE(Paced(rig)) << "the close stamped the new year's clock";
}

TEST(Pacing, TheCloseResetsTheClockAndForgetsTheWatchTime) {
  ads_test::AdsRig rig;
  // At 100 seconds the rule sees 100 - 40 = 60, enough for an ad. After that close, second 124 is
  // only 24 past the new stamp and is refused; with the old stamp it would have passed.
  rig.manager->timePausedGane = 40;
  rig.SecondsAfterStart(100);
  EXPECT_TRUE(Paced(rig));
  EXPECT_EQ(rig.manager->timePausedGane, 0);
  EXPECT_EQ(Util::timeLastShowAds(), Util::timeNow());
  rig.engine.RunFrames(2);
  rig.SecondsAfterStart(124);
  EXPECT_FALSE(Paced(rig));
}

}  // namespace
