#pragma once
// A simulated full-screen ad as the UI draws it: which ad, its countdown and
// whether its close control can be pressed.
#include <string>

namespace platform::sdk {

struct FullScreenAdState {
  std::string format;      // "interstitial", "rewarded_video", "app_open"
  std::string placement;   // the placement it was shown at ("" for app-open ads)
  double secondsLeft = 0;  // on the countdown; 0 once it has run out
  bool closeAvailable = false;
};

}  // namespace platform::sdk
