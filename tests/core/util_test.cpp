/*
 * Checks the static helpers for number and time text, the folded local time, the day-change rule,
 * stored values and the connection query. Time and storage go through the fixture's engine, so a
 * test sets a manual clock with SetNow and can read or write the store beside Util to see what was
 * really saved.
 */
#include "core/util.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace {

using platform::LocalDateTime;

class UtilTest : public ::testing::Test {
 protected:
  void SetNow(LocalDateTime moment) { engine.SetClock(std::make_unique<platform::ManualLocalClock>(moment)); }
  platform::Engine engine;
};

TEST_F(UtilTest, SuffixesAreThousandsToTrillionsThenAaToAz) {
  ASSERT_EQ(Util::format.size(), 30u);
  EXPECT_EQ(Util::format[0], "K");
  EXPECT_EQ(Util::format[1], "M");
  EXPECT_EQ(Util::format[2], "B");
  EXPECT_EQ(Util::format[3], "T");
  // Four single letters and 26 pairs make the 30 suffixes, with "aa" at index 4 and "az" at index
  // 29.
  for (size_t i = 0; i < 26; ++i) EXPECT_EQ(Util::format[4 + i], std::string("a") + static_cast<char>('a' + i));
}

TEST_F(UtilTest, ConvertNumRoundsTiesToEvenAndPicksTheSuffix) {
  // The suffix is chosen before rounding, so 999500 gives 999.5 and then "1000K", not "1M". Below
  // 100 one decimal is kept, from 100 on none: 12345678 is "12.3M" but 123456 is "123K". Ties go
  // to the even digit, so 1250 becomes "1.2K" and 1350 "1.4K". The last suffix stands for 1e90, of
  // which 1.5e93 is 1500.
  const std::vector<std::pair<double, std::string>> cases = {
      {0, "0"},         {2.5, "2"},          {3.5, "4"},        {0.5, "0"},      {-2.5, "-2"},     {999.4, "999"},
      {999.5, "1000"},  {1000, "1K"},        {1050, "1K"},      {1150, "1.2K"},  {1234, "1.2K"},   {1250, "1.2K"},
      {1350, "1.4K"},   {12345678, "12.3M"}, {99949, "99.9K"},  {99950, "100K"}, {100000, "100K"}, {123456, "123K"},
      {999499, "999K"}, {999500, "1000K"},   {2500000, "2.5M"}, {1e12, "1T"},    {1e15, "1aa"},    {1e90, "1az"},
      {1.5e93, "1500"},  // no suffix left: unrounded, bare
  };
  for (const auto& [input, text] : cases) EXPECT_EQ(Util::ConvertNum(input), text) << input;
}

TEST_F(UtilTest, TwoDigitTimes) {
  // Negative input counts as zero, and numbers above two digits are padded no further and not cut.
  const std::vector<std::pair<int, std::string>> secs = {{-5, "00"}, {0, "00"},  {1, "01"},
                                                         {9, "09"},  {10, "10"}, {125, "125"}};
  for (const auto& [n, text] : secs) EXPECT_EQ(Util::GetNumSec(n), text) << n;
  const std::vector<std::pair<int, std::string>> times = {{125, "02:05"}, {59, "00:59"},   {0, "00:00"}, {60, "01:00"},
                                                          {600, "10:00"}, {3599, "59:59"}, {-5, "00:00"}};
  for (const auto& [n, text] : times) EXPECT_EQ(Util::ConverTimeMinSec(n), text) << n;
}

TEST_F(UtilTest, TimeNowFoldsTheLocalDateWithThirtyDayMonths) {
  SetNow({2025, 3, 1, 0, 0, 0});
  // Month and day count by their number, not from zero, and a month is 30 * 86400 = 2592000
  // seconds. The year is left out, which is why the same date in 2031 gives the same result.
  EXPECT_EQ(Util::timeNow(), 3 * 2592000 + 86400);
  SetNow({2031, 3, 1, 0, 0, 0});
  EXPECT_EQ(Util::timeNow(), 3 * 2592000 + 86400);
  EXPECT_EQ(Util::GetTime({2026, 12, 31, 23, 59, 59}), 12 * 2592000 + 31 * 86400 + 23 * 3600 + 59 * 60 + 59);
  // The virtual clock moves it.
  SetNow({2026, 5, 10, 8, 0, 0});
  const int before = Util::timeNow();
  engine.RunSeconds(2.5);
  // The clock started on a whole second, so 2.5 seconds later the whole-second value has moved by
  // 2.
  EXPECT_EQ(Util::timeNow() - before, 2);
}

TEST_F(UtilTest, IsNewDayFollowsTheGamesDayRule) {
  // A later stored year is never a new day: for 2027-1-1 the month alone, 1 before 3, would say
  // true. Otherwise month and then day decide, even for last year, so 2025-12-31 gives false
  // because 12 is after 3.
  struct Case {
    int year, month, day;
    bool expected;
  };
  // Today is 15 March 2026.
  const std::vector<Case> cases = {
      {0, 0, 0, true},        // nothing stored yet
      {2026, 3, 15, false},   // same day
      {2026, 3, 14, true},    // yesterday
      {2026, 2, 28, true},    // an earlier month
      {2026, 3, 16, false},   // a later day
      {2027, 1, 1, false},    // a later year
      {2025, 12, 31, false},  // last year, later month: not a new day by this rule
      {2025, 2, 20, true},    // last year, earlier month
      {2025, 3, 10, true},    // last year, same month, earlier day
      {2025, 3, 20, false},   // last year, same month, later day
  };
  SetNow({2026, 3, 15, 9, 30, 0});
  for (const Case& c : cases) {
    Util::YearGame(c.year);
    Util::MonthGame(c.month);
    Util::DayGame(c.day);
    EXPECT_EQ(Util::IsNewDay(), c.expected) << c.year << "-" << c.month << "-" << c.day;
  }
  Util::IsNewDay(false);  // stores today whatever the value
  EXPECT_EQ(engine.Store().GetInt("DayGame"), 15);
  EXPECT_EQ(engine.Store().GetInt("MonthGame"), 3);
  EXPECT_EQ(engine.Store().GetInt("YearGame"), 2026);
  // The stored date now equals the clock's date, so the day is no longer new.
  EXPECT_FALSE(Util::IsNewDay());
}

TEST_F(UtilTest, PersistedPropertiesUseTheirKeys) {
  Util::Dayreward(3);
  Util::timeOut(120);
  EXPECT_EQ(engine.Store().GetInt("Dayreward"), 3);
  EXPECT_EQ(engine.Store().GetInt("TimeOutGame"), 120);
  // Writing past Util shows that the getter reads the store again and does not keep the 120 set
  // above.
  engine.Store().SetInt("TimeOutGame", 7);
  EXPECT_EQ(Util::timeOut(), 7);
}

TEST_F(UtilTest, ConnectedUnlessTheProviderSaysUnreachable) {
  EXPECT_TRUE(Util::isInternetConection());
  bool reachable = false;
  // The lambda refers to the local variable, so flipping it changes the next answer without
  // registering again.
  Util::SetReachabilityProvider([&] { return reachable; });
  EXPECT_FALSE(Util::isInternetConection());
  reachable = true;
  EXPECT_TRUE(Util::isInternetConection());
  // Null removes the provider and brings back the connected default. It also keeps the lambda from
  // outliving the local it refers to.
  Util::SetReachabilityProvider(nullptr);
  EXPECT_TRUE(Util::isInternetConection());
}

}  // namespace
