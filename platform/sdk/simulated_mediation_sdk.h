#pragma once
// The ad-mediation SDK of the desktop and headless builds: ads "load" after a
// delay with a fill rate drawn from a seeded generator, a full-screen
// placeholder with a countdown stands for the ad, and a banner strip for the
// banner. The UI draws them from PlaceholderAdSurface; the close control
// becomes available when the countdown runs out, and with autoClose (headless)
// the ad closes itself then.
//
// Timing is the engine's real time (virtual headless), independent of the
// time scale. The same seed and the same calls give the same fills.
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "platform/sdk/mediation_sdk.h"
#include "platform/sdk/placeholder_ad_surface.h"
#include "platform/sdk/report_timeline.h"

namespace platform {
class Engine;
}

namespace platform::sdk {

class SimulatedMediationSdk final : public MediationSdk, public PlaceholderAdSurface {
 public:
  struct Options {
    std::string name = "sim_mediation";
    double initSeconds = 0.2;
    double interstitialLoadSeconds = 1.5;
    double rewardedLoadSeconds = 2.0;
    double bannerLoadSeconds = 1.0;
    double interstitialFillRate = 0.9;  // 0..1
    double rewardedFillRate = 0.9;
    double bannerFillRate = 0.95;
    double interstitialSeconds = 5;  // countdown before the close control
    double rewardedSeconds = 15;     // the "video"; the reward comes at its end
    bool autoClose = true;
    uint32_t seed = 1;
    std::string network = "sim_network";
    std::string country = "US";
    double interstitialRevenue = 0.012;  // US dollars per impression
    double rewardedRevenue = 0.025;
    double bannerRevenue = 0.0008;
    std::string rewardName = "reward";
    int rewardAmount = 1;
  };

  SimulatedMediationSdk(Engine& engine, Options options);

  std::string Name() const override { return options_.name; }
  void SetConsent(bool consent) override;
  void SetMetaData(const std::string& key, const std::string& value) override;
  void ValidateIntegration() override;
  void Init(const std::string& appKey) override;
  void Init(const std::string& appKey, const std::vector<MediationAdUnit>& adUnits) override;
  void SetBannerAdaptive(BannerSize size, bool adaptive) override;
  void OnApplicationPause(bool paused) override;
  bool IsInterstitialReady() const override { return interstitialReady_; }
  void LoadInterstitial() override;
  void ShowInterstitial(const std::string& placement) override;
  bool IsRewardedVideoAvailable() const override { return rewardedAvailable_; }
  void LoadRewardedVideo() override;
  void ShowRewardedVideo(const std::string& placement) override;
  void LoadBanner(BannerSize size, BannerPosition position) override;
  void DisplayBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  // Silent: nothing is delivered; what is due comes when the silence ends.
  void Pump() override {
    if (!Silent()) timeline_.Pump();
  }

  std::optional<FullScreenAdState> FullScreenAd() const override;
  bool PressClose() override;
  bool PressAd() override;
  BannerState Banner() const override;
  bool PressBanner() override;

  // What the game told the SDK (tests, state dumps).
  std::optional<bool> Consent() const { return consent_; }
  std::optional<std::string> MetaData(const std::string& key) const;
  bool Initialised() const { return initialised_; }
  bool ApplicationPaused() const { return paused_; }
  const Options& GetOptions() const { return options_; }

 private:
  enum class Format { Interstitial, Rewarded };
  struct Showing {
    Format format;
    std::string placement;
    MediationAdInfo info;
    ReportTimeline::EntryId countdown = 0;
    bool countdownOver = false;
    bool closing = false;
  };

  bool Fills(double rate);
  // True (and logged) when a call is dropped because the backend is silent.
  bool DroppedWhileSilent(const char* call) const;
  bool CanServe(MediationAdUnit unit) const;
  MediationAdInfo MakeInfo(MediationAdUnit unit, double revenue);
  void ReportImpression(const MediationAdInfo& info, const std::string& placement);
  void CountdownOver();
  void BannerImpressionIfVisible();
  void Close();

  Options options_;
  ReportTimeline timeline_;
  std::mt19937 rng_;

  std::optional<bool> consent_;
  std::vector<std::pair<std::string, std::string>> metaData_;
  bool initialised_ = false;
  bool initReported_ = false;
  bool allUnits_ = false;
  std::set<MediationAdUnit> units_;
  std::string appKey_;
  bool paused_ = false;
  std::set<BannerSize> adaptive_;

  bool interstitialLoading_ = false, interstitialReady_ = false;
  bool rewardedLoading_ = false, rewardedAvailable_ = false;
  std::optional<Showing> showing_;

  bool bannerLoading_ = false, bannerLoaded_ = false, bannerHidden_ = false;
  bool bannerImpressionSent_ = false;
  uint64_t bannerGeneration_ = 0;
  BannerSize bannerSize_ = BannerSize::Standard;
  BannerPosition bannerPosition_ = BannerPosition::Bottom;
  MediationAdInfo bannerInfo_;

  uint64_t auctions_ = 0;
  double lifetimeRevenue_ = 0;
};

}  // namespace platform::sdk
