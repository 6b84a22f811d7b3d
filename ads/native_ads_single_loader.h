#pragma once
// One native-ad slot with a simpler life: it loads on every activation
// (isLoadEnable) or once when it starts, draws the ad into its views on the
// next frame and reports the revenue. A failed load is only logged. The
// tile is not shown by this component: the scene shows it. Nothing is asked
// for before the mobile-ads SDK has started (the consent step starts it); a
// load asked for earlier goes out on the frame it has.
#include <memory>

#include "ads/info_native.h"
#include "platform/core/component.h"

namespace platform::sdk {
class NativeAd;
class NativeAdLoader;
struct AdError;
struct AdValue;
}  // namespace platform::sdk

class NativeAdsSingleLoader : public platform::Component {
 public:
  InfoNative _infoNative;
  // Scene setting: load again every time the component becomes active.
  bool isLoadEnable = false;

  void RequestLoad();
  void HandleNativeAdLoaded(const std::shared_ptr<platform::sdk::NativeAd>& ad);
  void HandleAdFailedToLoad(const platform::sdk::AdError& error);
  void HandleNativeAdPaid(const platform::sdk::NativeAd& sender, const platform::sdk::AdValue& args);

  // The loader of the load in flight, until the component becomes inactive.
  const std::shared_ptr<platform::sdk::NativeAdLoader>& AdLoader() const { return adLoader_; }
  // A load waits for the mobile-ads SDK to start.
  bool WaitingForStart() const { return waitingForStart_; }

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  std::shared_ptr<platform::sdk::NativeAdLoader> adLoader_;
  bool waitingForStart_ = false;
};
