#pragma once
// The part of a simulated ad backend that the UI draws and the player (or a
// script) presses. Real SDKs draw their own ads; only simulated backends
// implement this.
#include <optional>

#include "platform/sdk/banner_state.h"
#include "platform/sdk/full_screen_ad_state.h"

namespace platform::sdk {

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
