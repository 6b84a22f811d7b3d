/*
 * Holds the run's ad counters, the stored day values, a coarse clock and text formatting. Counters
 * live in the engine's run state and are handed out by reference, so callers change them in place;
 * the integer properties go to the persisted store on each call and read 0 while their key is
 * absent.
 */
#include "core/util.h"

#include <cmath>

#include "core/number_text.h"
#include "core/run_state.h"
#include "platform/core/engine.h"

namespace {

platform::KeyValueStore& Store() { return platform::Engine::Current().Store(); }

struct RunCounters {
  bool firstOpen = true;
  int timeLastShowAds = 0;
  int countShowInter = 0;
  int countShowReward = 0;
  int countShowBanner = 0;
  std::function<bool()> reachability;
};

// The reference stays good for the whole run: the value has its own allocation, so it does not
// move when the run's list of values grows.
RunCounters& Run() { return Scrips::GameManagement::RunState::Get<RunCounters>(); }

}  // namespace

bool& Util::FirstOpen() { return Run().firstOpen; }
int& Util::timeLastShowAds() { return Run().timeLastShowAds; }
int& Util::CountShowInter() { return Run().countShowInter; }
int& Util::CountShowReward() { return Run().countShowReward; }
int& Util::CountShowBanner() { return Run().countShowBanner; }

int Util::Dayreward() { return Store().GetInt("Dayreward", 0); }
void Util::Dayreward(int value) { Store().SetInt("Dayreward", value); }
int Util::DayGame() { return Store().GetInt("DayGame", 0); }
void Util::DayGame(int value) { Store().SetInt("DayGame", value); }
int Util::MonthGame() { return Store().GetInt("MonthGame", 0); }
void Util::MonthGame(int value) { Store().SetInt("MonthGame", value); }
int Util::YearGame() { return Store().GetInt("YearGame", 0); }
void Util::YearGame(int value) { Store().SetInt("YearGame", value); }
int Util::timeOut() { return Store().GetInt("TimeOutGame", 0); }
void Util::timeOut(int value) { Store().SetInt("TimeOutGame", value); }

int Util::timeNow() { return GetTime(platform::Engine::Current().Clock().Now()); }

// 31 January 00:00 and 1 February 00:00 both give 5270400, so a difference taken across that
// midnight can be negative.
int Util::GetTime(const platform::LocalDateTime& moment) {
  return moment.month * 2592000 + moment.day * 86400 + moment.hour * 3600 + moment.minute * 60 + moment.second;
}

// Find, unlike Run(), makes no counters and needs no engine; either one missing counts as
// connected.
bool Util::isInternetConection() {
  const RunCounters* run = Scrips::GameManagement::RunState::Find<RunCounters>();
  return !run || !run->reachability || run->reachability();
}

void Util::SetReachabilityProvider(std::function<bool()> provider) { Run().reachability = std::move(provider); }

std::string Util::ConvertNum(double input) {
  // nearbyint rounds ties to even in the default rounding mode.
  if (input < 1000) return NumberText(std::nearbyint(input));
  double a = input;
  // Each pass divides the original input, not the last quotient, so rounding errors do not pile
  // up. The suffix is settled before rounding: 999600 becomes 999.6, then "1000K".
  for (size_t i = 0; i < format.size(); ++i) {
    a = input / std::pow(1000.0, static_cast<double>(i + 1));
    if (a < 1000) {
      const double rounded = a < 100 ? std::nearbyint(a * 10) / 10 : std::nearbyint(a);
      return NumberText(rounded) + std::string(format[i]);
    }
  }
  return NumberText(a);
}

// A later month decides before the days are compared: stored 30 April, today 1 May is new although
// 1 < 30. With nothing stored the month reads 0, so the first run counts as a new day.
bool Util::IsNewDay() {
  const platform::LocalDateTime today = platform::Engine::Current().Clock().Now();
  if (today.year < YearGame()) return false;
  if (MonthGame() < today.month) return true;
  if (today.month != MonthGame()) return false;
  return DayGame() < today.day;
}

// The argument only selects this overload. All three values come from one clock reading, so they
// describe the same day even around midnight.
void Util::IsNewDay(bool) {
  const platform::LocalDateTime today = platform::Engine::Current().Clock().Now();
  DayGame(today.day);
  MonthGame(today.month);
  YearGame(today.year);
}

std::string Util::GetNumSec(int value) {
  if (value <= 0) return "00";
  if (value < 10) return "0" + std::to_string(value);
  return std::to_string(value);
}

// Minutes are not folded into hours: 3725 gives "62:05". A negative time gives "00:00".
std::string Util::ConverTimeMinSec(int seconds) { return GetNumSec(seconds / 60) + ":" + GetNumSec(seconds % 60); }
