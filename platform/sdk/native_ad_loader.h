#pragma once
// Loads native ads for one ad-unit id. The SDK keeps a loader alive while one
// of its loads is in flight, so the game may drop it right after LoadAd; the
// reports still come. Each LoadAd ends in exactly one report.
#include <memory>
#include <string>

#include "platform/sdk/ad_error.h"
#include "platform/sdk/ad_request.h"
#include "platform/sdk/native_ad.h"
#include "platform/sdk/report.h"

namespace platform::sdk {

class NativeAdLoader {
 public:
  struct Reports {
    Report<const std::shared_ptr<NativeAd>&> nativeAdLoaded;
    Report<const AdError&> failedToLoad;
  };

  virtual ~NativeAdLoader() = default;
  virtual const std::string& AdUnitId() const = 0;
  virtual void LoadAd(const AdRequest& request) = 0;
  Reports& GetReports() { return reports_; }

 protected:
  Reports reports_;
};

}  // namespace platform::sdk
