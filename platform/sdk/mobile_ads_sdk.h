#pragma once
// The mobile-ads SDK: app-open ads and native ads (its consent service is
// ConsentService).
//
// Rules:
// - Completions and reports arrive later, on the main thread, during a frame;
//   never inside the call that asked for them.
// - LoadAppOpenAd completes exactly once: with an ad and no error, or with no
//   ad and an error.
// - The SDK is started when Initialize has completed. Until then it serves
//   no ad: an app-open or native request made before is refused (completes
//   or reports with AdError::kNotStarted) and counted. The game starts the
//   SDK only once the consent step allows it, so a request before the start
//   is a request before consent.
// - Name() is the fixed word the game reports as "ad_platform".
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/ad_error.h"
#include "platform/sdk/ad_request.h"
#include "platform/sdk/app_open_ad.h"
#include "platform/sdk/mobile_ads_init_status.h"
#include "platform/sdk/native_ad_loader.h"
#include "platform/sdk/sdk_backend.h"

namespace platform::sdk {

class MobileAdsSdk : public SdkBackend {
 public:
  using InitDone = std::function<void(const MobileAdsInitStatus&)>;
  using AppOpenLoaded = std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error)>;

  virtual std::string Name() const = 0;
  virtual void Initialize(InitDone done) = 0;
  // Initialize has completed.
  virtual bool Started() const = 0;
  // App-open and native requests made before the start (tests, state dumps).
  virtual size_t RequestsBeforeStart() const = 0;
  virtual void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request, AppOpenLoaded done) = 0;
  // A loader restricted to native ads.
  virtual std::shared_ptr<NativeAdLoader> CreateNativeAdLoader(const std::string& adUnitId) = 0;
};

}  // namespace platform::sdk
