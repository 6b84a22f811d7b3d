/*
 * Converts calendar fields to a count of seconds and back, and routes the parsers and both clocks
 * through that count. DaysFromCivil and CivilFromDays are inverses and must change together.
 * ToSerialSeconds checks no ranges and carries excess fields over, so text is validated before it
 * gets there. FromSerialSeconds derives the weekday, which is why parsed and clock values make the
 * round trip.
 */
#include "platform/core/local_clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace platform {
namespace {

// Days from 0001-01-01 for a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int y, int m, int d) {
  // Years are counted from March so that the leap day comes last and shifts no other month. 1
  // January of year 1 becomes day 306 of year 0, and subtracting 306 at the end gives 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 306;  // 0001-01-01 is day 0
}

constexpr int64_t kEpochShift = 0;

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : kDays[m - 1];
}

// Stored text is outside input: "2/30/2026" is refused, not rolled over into March.
bool ValidDate(int y, int mo, int d) {
  return y >= 1 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= DaysInMonth(y, mo);
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 306;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Leap days are taken out before dividing by 365. For the last day of an era, 146096 - 100 + 4 -
  // 1 = 145999 gives year 399; the plain division would give 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

}  // namespace

int64_t LocalDateTime::ToSerialSeconds() const {
  const int64_t days = DaysFromCivil(year, month, day) + kEpochShift;
  return days * 86400 + hour * 3600 + minute * 60 + second;
}

LocalDateTime LocalDateTime::FromSerialSeconds(int64_t seconds) {
  int64_t days = seconds / 86400;
  int64_t rest = seconds % 86400;
  // Division truncates toward zero, so -1 leaves day 0 and rest -1; borrowing a day makes it
  // 23:59:59 of day -1.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  LocalDateTime t;
  CivilFromDays(days - kEpochShift, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest / 60 % 60);
  t.second = static_cast<int>(rest % 60);
  // 1970-01-01 was a Thursday (4).
  const int64_t since1970 = days - (DaysFromCivil(1970, 1, 1) + kEpochShift);
  // The remainder can be as low as -6, so 7 is added first: the day before the epoch gives (-1 + 7
  // + 4) % 7 = 3, Wednesday.
  t.dayOfWeek = static_cast<int>(((since1970 % 7) + 7 + 4) % 7);
  return t;
}

std::string LocalDateTime::ToCultureString() const {
  char buf[64];
  const int h12 = hour % 12 == 0 ? 12 : hour % 12;
  std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d %s", month, day, year, h12, minute, second,
                hour < 12 ? "AM" : "PM");
  return buf;
}

std::optional<LocalDateTime> LocalDateTime::ParseCultureString(const std::string& text) {
  int mo, d, y, h, mi, s;
  char ampm[3] = {0};
  if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d %2s", &mo, &d, &y, &h, &mi, &s, ampm) != 7) return std::nullopt;
  if (!ValidDate(y, mo, d) || h < 1 || h > 12 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
  const std::string marker(ampm);
  if (marker != "AM" && marker != "PM") return std::nullopt;
  // 12 becomes 0 before the PM shift, so 12 AM is hour 0 and 12 PM is hour 12.
  h %= 12;
  if (marker == "PM") h += 12;
  return FromSerialSeconds(LocalDateTime{y, mo, d, h, mi, s}.ToSerialSeconds());
}

std::string LocalDateTime::ToIsoString() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
  return buf;
}

std::optional<LocalDateTime> LocalDateTime::ParseIso(const std::string& text) {
  int y, mo, d, h, mi, s;
  char tail = 0;
  // The seventh conversion matches only when something follows the seconds, so trailing text
  // raises the count to 7 and is refused.
  if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return std::nullopt;
  if (!ValidDate(y, mo, d) || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
  return FromSerialSeconds(LocalDateTime{y, mo, d, h, mi, s}.ToSerialSeconds());
}

LocalDateTime SystemLocalClock::Now() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return LocalDateTime::FromSerialSeconds(
      LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec}
          .ToSerialSeconds());
}

LocalDateTime ManualLocalClock::Now() const {
  // The tolerance keeps 60 frames of 1/60 s from reading as 0.999... s.
  return LocalDateTime::FromSerialSeconds(base_ + static_cast<int64_t>(std::floor(elapsed_ + 1e-6)));
}

void ManualLocalClock::Set(LocalDateTime moment) {
  // Also drops any fraction of a second gathered so far, so the new moment starts on a whole
  // second.
  base_ = moment.ToSerialSeconds();
  elapsed_ = 0;
}

}  // namespace platform
