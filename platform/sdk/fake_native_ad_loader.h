#pragma once
// A native-ad loader for tests: LoadAd is recorded ("NativeAdLoader.LoadAd",
// [ad-unit id]) and, before its SDK has started, counted there as too early;
// reports come when the test emits them:
//   loader->GetReports().nativeAdLoaded.Emit(ad);
#include <cstddef>
#include <memory>

#include "platform/sdk/call_log.h"
#include "platform/sdk/native_ad_loader.h"

namespace platform::sdk {

// Whether a fake mobile-ads SDK has started, shared with its loaders.
struct FakeMobileAdsStart {
  bool started = false;
  size_t requestsBeforeStart = 0;
};

class FakeNativeAdLoader final : public NativeAdLoader {
 public:
  FakeNativeAdLoader(std::weak_ptr<CallLog> calls, std::string adUnitId,
                     std::weak_ptr<FakeMobileAdsStart> start = {})
      : calls_(std::move(calls)), adUnitId_(std::move(adUnitId)), start_(std::move(start)) {}

  const std::string& AdUnitId() const override { return adUnitId_; }
  void LoadAd(const AdRequest& /*request*/) override {
    ++loads_;
    if (auto log = calls_.lock()) log->Record("NativeAdLoader.LoadAd", {adUnitId_});
    if (auto start = start_.lock(); start && !start->started) ++start->requestsBeforeStart;
  }
  int Loads() const { return loads_; }

 private:
  std::weak_ptr<CallLog> calls_;
  std::string adUnitId_;
  std::weak_ptr<FakeMobileAdsStart> start_;
  int loads_ = 0;
};

}  // namespace platform::sdk
