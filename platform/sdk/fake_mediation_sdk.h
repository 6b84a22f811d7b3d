/*
 * Splits the SDK into calls that are only logged and queries that are answered from settable
 * fields; nothing connects the two. A load does not make an ad ready and a show does not use it
 * up, so a test sets readiness and emits the reports itself, in the order its scenario needs.
 * Queries and setters leave no entry in the log.
 */
#pragma once
// The ad-mediation SDK for tests: records every call and answers queries as
// the test sets them; reports arrive only when the test emits them, e.g.
//   fake.Reports().interstitial.closed.Emit(info);
// (synchronously, on the test's thread, which is the main thread).
#include "platform/sdk/call_log.h"
#include "platform/sdk/mediation_sdk.h"

namespace platform::sdk {

class FakeMediationSdk final : public MediationSdk {
 public:
  std::string Name() const override { return name_; }
  void SetConsent(bool consent) override { calls_.Record("SetConsent", {consent}); }
  void SetMetaData(const std::string& key, const std::string& value) override {
    calls_.Record("SetMetaData", {key, value});
  }
  void ValidateIntegration() override { calls_.Record("ValidateIntegration"); }
  // Recorded with one argument, and the overload with ad units with two, so the log tells which
  // was called.
  void Init(const std::string& appKey) override { calls_.Record("Init", {appKey}); }
  void Init(const std::string& appKey, const std::vector<MediationAdUnit>& adUnits) override;
  void SetBannerAdaptive(BannerSize size, bool adaptive) override {
    // The size is logged as text, e.g. ["standard", true].
    calls_.Record("SetBannerAdaptive", {ToString(size), adaptive});
  }
  void OnApplicationPause(bool paused) override { calls_.Record("OnApplicationPause", {paused}); }
  bool IsInterstitialReady() const override { return interstitialReady_; }
  void LoadInterstitial() override { calls_.Record("LoadInterstitial"); }
  void ShowInterstitial(const std::string& placement) override { calls_.Record("ShowInterstitial", {placement}); }
  bool IsRewardedVideoAvailable() const override { return rewardedAvailable_; }
  void LoadRewardedVideo() override { calls_.Record("LoadRewardedVideo"); }
  void ShowRewardedVideo(const std::string& placement) override { calls_.Record("ShowRewardedVideo", {placement}); }
  void LoadBanner(BannerSize size, BannerPosition position) override {
    calls_.Record("LoadBanner", {ToString(size), ToString(position)});
  }
  void DisplayBanner() override { calls_.Record("DisplayBanner"); }
  // No banner state is kept here; hiding or destroying one that was not loaded is just logged.
  void HideBanner() override { calls_.Record("HideBanner"); }
  void DestroyBanner() override { calls_.Record("DestroyBanner"); }

  CallLog& Calls() { return calls_; }
  void SetName(std::string name) { name_ = std::move(name); }
  void SetInterstitialReady(bool ready) { interstitialReady_ = ready; }
  void SetRewardedVideoAvailable(bool available) { rewardedAvailable_ = available; }

 private:
  CallLog calls_;
  std::string name_ = "fake_mediation";
  // False until the test sets it, so the code under test finds no ad ready at first.
  bool interstitialReady_ = false;
  bool rewardedAvailable_ = false;
};

}  // namespace platform::sdk
