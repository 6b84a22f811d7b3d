/*
 * Turns calendar fields into one count of seconds and back, and builds the parsers and both clocks
 * on that pair. ToSerialSeconds accepts fields past their range and FromSerialSeconds returns
 * normalised ones, so a pass through both tidies a date and fills in dayOfWeek. The parsers check
 * ranges before that pass, which would otherwise roll a bad date over.
 */
#include "platform/core/local_clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace platform {
namespace {

namespace chr = std::chrono;

// Serial day 0 is 0001-01-01 on the proleptic Gregorian calendar.
constexpr chr::sys_days kSerialDayZero = chr::sys_days{chr::year{1} / chr::January / 1};

chr::year_month_day CivilDate(int y, int m, int d) {
  return chr::year{y} / chr::month{static_cast<unsigned>(m)} / chr::day{static_cast<unsigned>(d)};
}

// Stored text is outside input: "2/30/2026" is refused, not rolled over into March.
bool ValidDate(int y, int mo, int d) {
  // The range checks come before CivilDate because chrono's month and day hold only small values,
  // so a number such as 300 need not survive the conversion; ok() then settles month lengths and
  // leap years.
  return y >= 1 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= 31 && CivilDate(y, mo, d).ok();
}

}  // namespace

int64_t LocalDateTime::ToSerialSeconds() const {
  // Months and days past their end count on (the 32nd of January is the 1st
  // of February), so callers can do arithmetic on the fields; only parsing
  // refuses such dates.
  const chr::year_month ym = chr::year{year} / chr::January + chr::months{month - 1};
  // Starts from the first, which exists in every month, and adds days from there: month 1, day 32
  // is 1 January plus 31 days, so 1 February.
  const chr::sys_days date = chr::sys_days{ym / chr::day{1}} + chr::days{day - 1};
  const int64_t days = (date - kSerialDayZero).count();
  return days * 86400 + hour * 3600 + minute * 60 + second;
}

LocalDateTime LocalDateTime::FromSerialSeconds(int64_t seconds) {
  int64_t days = seconds / 86400;
  int64_t rest = seconds % 86400;
  // Division truncates toward zero, so moments before day 0 need a borrow: -1 gives day 0, rest
  // -1, which becomes day -1, rest 86399, or 23:59:59.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  const chr::sys_days date = kSerialDayZero + chr::days{days};
  const chr::year_month_day ymd{date};
  LocalDateTime t;
  t.year = static_cast<int>(ymd.year());
  t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest / 60 % 60);
  t.second = static_cast<int>(rest % 60);
  t.dayOfWeek = static_cast<int>(chr::weekday{date}.c_encoding());  // 0 = Sunday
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
  // 12 becomes 0 before the afternoon is added, so 12 AM is hour 0, 12 PM is 12 and 1 PM is 13.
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
  // The final %c must find nothing: a suffix such as "Z" makes seven matches and the text is
  // refused.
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

// Clears the elapsed time too, or seconds advanced before the call would be added to the new
// moment.
void ManualLocalClock::Set(LocalDateTime moment) {
  base_ = moment.ToSerialSeconds();
  elapsed_ = 0;
}

}  // namespace platform
