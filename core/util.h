#pragma once
// The run's counters of the ad pacing, a coarse clock in seconds, the
// connectivity test, and number and time formatting.
//
// The counters live for one run and are not persisted; the integer
// properties read and write the persisted store at the moment they are used.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/local_clock.h"

class Util {
 public:
  // Number suffixes: thousands, millions, billions, trillions, then "aa" to "az".
  static constexpr std::array<std::string_view, 30> format = {
      "K",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj", "ak",
      "al", "am", "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay", "az",
  };

  // This run's flags and counters (core/run_state.h): fresh with every
  // engine, never persisted.
  static bool& FirstOpen();       // true until the first loading screen ends
  static int& timeLastShowAds();  // timeNow() of the last interstitial
  static int& CountShowInter();
  static int& CountShowReward();
  static int& CountShowBanner();

  static int Dayreward();
  static void Dayreward(int value);
  static int DayGame();
  static void DayGame(int value);
  static int MonthGame();
  static void MonthGame(int value);
  static int YearGame();
  static void YearGame(int value);
  static int timeOut();  // key "TimeOutGame"
  static void timeOut(int value);

  // The local date-time folded into seconds with 30-day months:
  // month × 2592000 + day × 86400 + hour × 3600 + minute × 60 + second.
  // Not a real clock: it restarts every year and can jump back at the end of
  // a 31-day month. Only differences of it are meaningful.
  static int timeNow();
  static int GetTime(const platform::LocalDateTime& moment);

  // True unless the network is reported as not reachable. The reachability
  // comes from the platform's network layer, which installs a provider for
  // the run; with none installed the device counts as connected. nullptr
  // removes it.
  static bool isInternetConection();
  static void SetReachabilityProvider(std::function<bool()> provider);

  // Short number text: below 1000 the whole number (ties to even), else one
  // decimal below 100 and none from 100 on, followed by the suffix:
  // 1234 → "1.2K", 123456 → "123K", 999.5 → "1000".
  static std::string ConvertNum(double input);

  // Whether today is later than the stored DayGame / MonthGame / YearGame by
  // the game's day rule (a later year with an earlier month does not count).
  static bool IsNewDay();
  // Stores today, whatever the value.
  static void IsNewDay(bool value);

  // "00" for 0 or less, "0n" for 1–9, the number itself from 10 on.
  static std::string GetNumSec(int value);
  // "mm:ss": 125 → "02:05".
  static std::string ConverTimeMinSec(int seconds);
};
