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
#include <cstddef>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/sdk/call_log.h"
#include "platform/sdk/mobile_ads_sdk.h"

namespace platform::sdk {

// An app-open ad for tests. Its calls go to the call log of the fake SDK that
// made it ("AppOpenAd.Show", "AppOpenAd.Destroy"); reports come when the test
// emits them: ad->Reports().dismissed.Emit();
class FakeAppOpenAd final : public AppOpenAd {
 public:
  FakeAppOpenAd(std::weak_ptr<CallLog> calls, ResponseInfo info) : calls_(std::move(calls)), info_(std::move(info)) {}

  void Show() override { Record("AppOpenAd.Show"); }
  void Destroy() override {
    Record("AppOpenAd.Destroy");
    destroyed_ = true;
  }
  bool IsDestroyed() const override { return destroyed_; }
  ResponseInfo GetResponseInfo() const override { return info_; }
  void SetResponseInfo(ResponseInfo info) { info_ = std::move(info); }

 private:
  void Record(const char* name) {
    if (auto log = calls_.lock()) log->Record(name);
  }
  std::weak_ptr<CallLog> calls_;
  ResponseInfo info_;
  bool destroyed_ = false;
};

// A native ad for tests: its parts are plain fields the test fills in, each
// registration is recorded ("NativeAd.RegisterIconImageGameObject", [object
// name]) and accepted unless the test refuses that asset; reports come when
// the test emits them: ad->GetReports().paid.Emit(value);
class FakeNativeAd final : public NativeAd {
 public:
  explicit FakeNativeAd(std::weak_ptr<CallLog> calls) : calls_(std::move(calls)) {}

  NativeAdImage GetIconTexture() const override { return icon; }
  NativeAdImage GetAdChoicesLogoTexture() const override { return adChoices; }
  std::string GetHeadlineText() const override { return headline; }
  std::string GetBodyText() const override { return body; }
  std::string GetCallToActionText() const override { return callToAction; }
  std::string GetAdvertiserText() const override { return advertiser; }

  bool RegisterIconImageGameObject(Handle<GameObject> o) override { return Register("RegisterIconImageGameObject", o); }
  bool RegisterAdChoicesLogoGameObject(Handle<GameObject> o) override {
    return Register("RegisterAdChoicesLogoGameObject", o);
  }
  bool RegisterAdvertiserTextGameObject(Handle<GameObject> o) override {
    return Register("RegisterAdvertiserTextGameObject", o);
  }
  bool RegisterCallToActionGameObject(Handle<GameObject> o) override {
    return Register("RegisterCallToActionGameObject", o);
  }

  ResponseInfo GetResponseInfo() const override { return responseInfo; }
  void Destroy() override {
    Record("NativeAd.Destroy", nlohmann::json::array());
    destroyed = true;
  }

  // Registrations by these method names answer false.
  void Refuse(const std::string& registerMethod) { refused_.insert(registerMethod); }

  NativeAdImage icon{"fake_icon", 0, 0, {}};
  NativeAdImage adChoices{"fake_ad_choices", 0, 0, {}};
  std::string headline = "Headline", body = "Body text", callToAction = "Install", advertiser = "Advertiser";
  ResponseInfo responseInfo;
  bool destroyed = false;

 private:
  bool Register(const std::string& method, Handle<GameObject> object);
  void Record(const std::string& name, nlohmann::json args) {
    if (auto log = calls_.lock()) log->Record(name, std::move(args));
  }
  std::weak_ptr<CallLog> calls_;
  std::set<std::string> refused_;
};

// A native-ad loader for tests: LoadAd is recorded ("NativeAdLoader.LoadAd",
// [ad-unit id]) and, before its SDK has started, counted there as too early;
// reports come when the test emits them:
//   loader->GetReports().nativeAdLoaded.Emit(ad);
// Whether a fake mobile-ads SDK has started, shared with its loaders.
struct FakeMobileAdsStart {
  bool started = false;
  size_t requestsBeforeStart = 0;
};

class FakeNativeAdLoader final : public NativeAdLoader {
 public:
  FakeNativeAdLoader(std::weak_ptr<CallLog> calls, std::string adUnitId, std::weak_ptr<FakeMobileAdsStart> start = {})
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
