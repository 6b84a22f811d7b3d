#pragma once
// The ad-mediation SDK: interstitials, rewarded videos and banners from many
// networks behind one application key, with an impression report per ad.
//
// Rules:
// - Calls return at once; every outcome comes later as a report (see
//   MediationReports for the orders), on the main thread, during a frame.
// - Loads, shows and banner calls made before Init fail with
//   MediationError::kNotInitialised.
// - One full-screen ad at a time; showing one while another is up fails.
// - Name() is the fixed word the game reports as "ad_platform".
// - A silenced backend (SetSilent, for scripts and tests) stands for one
//   that has hung: it shows nothing and reports nothing. The simulated
//   backend drops every show and load made while silent and holds the
//   reports already under way until the silence ends; a fake, which reports
//   only when its test says, just keeps the switch.
#include <string>
#include <vector>

#include "platform/sdk/banner_position.h"
#include "platform/sdk/banner_size.h"
#include "platform/sdk/mediation_ad_unit.h"
#include "platform/sdk/mediation_reports.h"
#include "platform/sdk/sdk_backend.h"

namespace platform::sdk {

class MediationSdk : public SdkBackend {
 public:
  virtual std::string Name() const = 0;

  // Start-up, in the order the game calls them.
  virtual void SetConsent(bool consent) = 0;
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual void ValidateIntegration() = 0;
  // Without a list: every format. A later Init adds the listed formats.
  virtual void Init(const std::string& appKey) = 0;
  virtual void Init(const std::string& appKey, const std::vector<MediationAdUnit>& adUnits) = 0;
  virtual void SetBannerAdaptive(BannerSize size, bool adaptive) = 0;
  virtual void OnApplicationPause(bool paused) = 0;

  virtual bool IsInterstitialReady() const = 0;
  virtual void LoadInterstitial() = 0;
  // "" shows at the default placement.
  virtual void ShowInterstitial(const std::string& placement) = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual void ShowRewardedVideo(const std::string& placement) = 0;

  virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  MediationReports& Reports() { return reports_; }

  void SetSilent(bool silent) { silent_ = silent; }
  bool Silent() const { return silent_; }

 protected:
  MediationReports reports_;

 private:
  bool silent_ = false;
};

}  // namespace platform::sdk
