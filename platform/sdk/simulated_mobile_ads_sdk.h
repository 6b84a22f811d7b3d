#pragma once
// The mobile-ads SDK of the desktop and headless builds. App-open ads load
// after a delay with a fill rate and show as a full-screen placeholder with a
// countdown and a close control (closing itself when the countdown ends with
// autoClose, headless). Native ads are built from a small content list
// (icon sprite, short text, call to action) after a delay, failing at a
// configurable rate. Fills come from a seeded generator.
//
// Ads handed to the game hold only a weak link to this backend: an ad that
// outlives it (a process-wide manager keeps one) does nothing when shown.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/mobile_ads_sdk.h"
#include "platform/sdk/placeholder_ad_surface.h"

namespace platform {
class Engine;
}

namespace platform::sdk {

class SimulatedMobileAdsSdk final : public MobileAdsSdk, public PlaceholderAdSurface {
 public:
  struct NativeContent {
    std::string icon;  // sprite name
    std::string headline;
    std::string body;  // short text
    std::string callToAction;
    std::string advertiser;
  };

  struct Options {
    std::string name = "sim_mobile_ads";
    double initSeconds = 0.3;
    double appOpenLoadSeconds = 1.0;
    double appOpenFillRate = 0.9;
    double appOpenSeconds = 5;
    bool autoClose = true;
    double nativeLoadSeconds = 1.0;
    double nativeFailureRate = 0.1;
    std::vector<NativeContent> nativeContent;  // empty: one built-in entry
    std::string adChoicesIcon = "ad_choices";
    int64_t appOpenValueMicros = 15000;
    int64_t nativeValueMicros = 2000;
    std::string currency = "USD";
    AdValue::Precision precision = AdValue::Precision::Estimated;
    std::string adSourceName = "sim_network";
    std::string adSourceId = "sim-source-1";
    uint32_t seed = 1;
  };

  SimulatedMobileAdsSdk(Engine& engine, Options options);
  ~SimulatedMobileAdsSdk() override;

  std::string Name() const override;
  void Initialize(InitDone done) override;
  bool Started() const override;
  size_t RequestsBeforeStart() const override;
  void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request, AppOpenLoaded done) override;
  std::shared_ptr<NativeAdLoader> CreateNativeAdLoader(const std::string& adUnitId) override;
  void Pump() override;

  std::optional<FullScreenAdState> FullScreenAd() const override;
  bool PressClose() override;
  bool PressAd() override;

  struct Core;  // shared with the ads it hands out

 private:
  std::shared_ptr<Core> core_;
};

}  // namespace platform::sdk
