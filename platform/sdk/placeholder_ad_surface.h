#pragma once
// Ads as the screen shows them: where and how big a banner is (words the
// mediation SDK's banner calls take too), and the part of a simulated ad
// backend that the UI draws and the player (or a script) presses. Real SDKs
// draw their own ads; only simulated backends implement PlaceholderAdSurface.
#include <optional>
#include <string>

namespace platform::sdk {

enum class BannerPosition { Top, Bottom };

inline const char* ToString(BannerPosition p) { return p == BannerPosition::Top ? "top" : "bottom"; }

// Standard is the phone banner strip; adaptive (a per-size flag of the SDK)
// stretches it to the screen width.
enum class BannerSize { Standard, Large, Rectangle };

inline const char* ToString(BannerSize s) {
  switch (s) {
    case BannerSize::Standard: return "standard";
    case BannerSize::Large: return "large";
    case BannerSize::Rectangle: return "rectangle";
  }
  return "standard";
}

// The simulated banner strip as the UI draws it.
struct BannerState {
  bool loaded = false;
  bool visible = false;  // loaded and not hidden
  BannerPosition position = BannerPosition::Bottom;
  BannerSize size = BannerSize::Standard;
  bool adaptive = false;
};

// A simulated full-screen ad as the UI draws it: which ad, its countdown and
// whether its close control can be pressed.
struct FullScreenAdState {
  std::string format;      // "interstitial", "rewarded_video", "app_open"
  std::string placement;   // the placement it was shown at ("" for app-open ads)
  double secondsLeft = 0;  // on the countdown; 0 once it has run out
  bool closeAvailable = false;
};

// The simulated backend's face towards the UI.
class PlaceholderAdSurface {
 public:
  virtual ~PlaceholderAdSurface() = default;
  // The full-screen ad on screen, if any.
  virtual std::optional<FullScreenAdState> FullScreenAd() const = 0;
  // The close control; false when no ad is up or its countdown is still running.
  virtual bool PressClose() = 0;
  // A tap on the ad itself (a click report); false when no ad is up.
  virtual bool PressAd() = 0;
  virtual BannerState Banner() const { return {}; }
  virtual bool PressBanner() { return false; }
};

}  // namespace platform::sdk
