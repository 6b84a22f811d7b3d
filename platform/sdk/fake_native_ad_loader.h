#pragma once
// A native-ad loader for tests: LoadAd is recorded ("NativeAdLoader.LoadAd",
// [ad-unit id]); reports come when the test emits them:
//   loader->GetReports().nativeAdLoaded.Emit(ad);
#include <memory>

#include "platform/sdk/call_log.h"
#include "platform/sdk/native_ad_loader.h"

namespace platform::sdk {

class FakeNativeAdLoader final : public NativeAdLoader {
 public:
  FakeNativeAdLoader(std::weak_ptr<CallLog> calls, std::string adUnitId)
      : calls_(std::move(calls)), adUnitId_(std::move(adUnitId)) {}

  const std::string& AdUnitId() const override { return adUnitId_; }
  void LoadAd(const AdRequest& /*request*/) override {
    ++loads_;
    if (auto log = calls_.lock()) log->Record("NativeAdLoader.LoadAd", {adUnitId_});
  }
  int Loads() const { return loads_; }

 private:
  std::weak_ptr<CallLog> calls_;
  std::string adUnitId_;
  int loads_ = 0;
};

}  // namespace platform::sdk
