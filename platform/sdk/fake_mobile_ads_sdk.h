#pragma once
// The mobile-ads SDK for tests: records every call (also the calls on the ads
// and loaders it made) and holds completions until the test gives them:
//   auto ad = fake.MakeAppOpenAd();
//   fake.CompleteAppOpenLoad(ad, std::nullopt);
//   ad->Reports().opened.Emit();
//   auto loader = fake.Loaders().back();           // made by CreateNativeAdLoader
//   loader->GetReports().nativeAdLoaded.Emit(fake.MakeNativeAd());
// It is started once a test completes an Initialize (or calls SetStarted);
// requests made before are still recorded and held, and counted in
// RequestsBeforeStart, so a test sees a request made too early.
#include <deque>
#include <memory>
#include <vector>

#include "platform/sdk/call_log.h"
#include "platform/sdk/fake_app_open_ad.h"
#include "platform/sdk/fake_native_ad.h"
#include "platform/sdk/fake_native_ad_loader.h"
#include "platform/sdk/mobile_ads_sdk.h"

namespace platform::sdk {

class FakeMobileAdsSdk final : public MobileAdsSdk {
 public:
  std::string Name() const override { return name_; }
  void Initialize(InitDone done) override;
  bool Started() const override { return start_->started; }
  size_t RequestsBeforeStart() const override { return start_->requestsBeforeStart; }
  // Started or not, without an Initialize (tests of what comes after the start).
  void SetStarted(bool started) { start_->started = started; }
  void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request, AppOpenLoaded done) override;
  std::shared_ptr<NativeAdLoader> CreateNativeAdLoader(const std::string& adUnitId) override;

  CallLog& Calls() { return *calls_; }
  void SetName(std::string name) { name_ = std::move(name); }

  std::shared_ptr<FakeAppOpenAd> MakeAppOpenAd(ResponseInfo info = {});
  std::shared_ptr<FakeNativeAd> MakeNativeAd();
  // Every loader made so far, oldest first.
  const std::vector<std::shared_ptr<FakeNativeAdLoader>>& Loaders() const { return loaders_; }

  // The oldest pending completion of each kind; false when none is pending.
  bool CompleteInitialize(const MobileAdsInitStatus& status = {});
  bool CompleteAppOpenLoad(std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error);
  size_t PendingAppOpenLoads() const { return appOpenLoads_.size(); }

 private:
  std::shared_ptr<CallLog> calls_ = std::make_shared<CallLog>();
  std::shared_ptr<FakeMobileAdsStart> start_ = std::make_shared<FakeMobileAdsStart>();
  std::string name_ = "fake_mobile_ads";
  std::deque<InitDone> inits_;
  std::deque<AppOpenLoaded> appOpenLoads_;
  std::vector<std::shared_ptr<FakeNativeAdLoader>> loaders_;
};

}  // namespace platform::sdk
