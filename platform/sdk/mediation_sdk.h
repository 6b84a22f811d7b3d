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
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/placeholder_ad_surface.h"
#include "platform/sdk/report.h"
#include "platform/sdk/sdk_backend.h"

namespace platform::sdk {

// What the current form of every mediated report says about the ad.
struct MediationAdInfo {
  std::string auctionId;
  std::string adUnit;     // format name: "interstitial", "rewarded_video", "banner"
  std::string adNetwork;  // the network that served it
  std::string instanceName;
  std::string instanceId;
  std::string country;            // two-letter code
  std::optional<double> revenue;  // US dollars; absent when the network tells none
  std::string precision;
  std::string ab;
  std::string segmentName;
  std::string encryptedCpm;

  // One line for the debug log.
  std::string Describe() const;
};

// Why a mediated load or show failed.
struct MediationError {
  int code = 0;
  std::string description;

  // Codes the simulated backend sends (a real SDK has its own list).
  static constexpr int kNotInitialised = 1;
  static constexpr int kNoFill = 2;
  static constexpr int kNotReady = 3;
  static constexpr int kAlreadyShowing = 4;
};

// One impression with its revenue, as the impression-data report sends it.
struct MediationImpression {
  std::string auctionId;
  std::string adUnit;  // format name: "interstitial", "rewarded_video", "banner"
  std::string adNetwork;
  std::string instanceName;
  std::string instanceId;
  std::string placement;
  std::string country;
  std::optional<double> revenue;  // US dollars; absent when the network tells none
  std::string precision;
  std::optional<double> lifetimeRevenue;
  std::string ab;
  std::string segmentName;
  std::string encryptedCpm;
  int conversionValue = 0;

  // One line for the debug log.
  std::string Describe() const;
};

// A rewarded placement and the reward it grants.
struct MediationPlacement {
  std::string name;
  std::string rewardName;
  int rewardAmount = 0;
};

// Every report the ad-mediation SDK sends, in its current form (with the
// ad's info) and its legacy form (without). A backend sends both forms of
// each report, current first, so old and new handlers can live side by side.
//
// Orders a backend keeps:
//   interstitial: ready | loadFailed ... opened -> showSucceeded -> (clicked)* -> closed,
//                 or showFailed instead of opened
//   rewarded:     available | unavailable ... opened -> started -> (clicked)*
//                 -> ended -> rewarded -> closed, or showFailed instead of opened
//   banner:       loaded | loadFailed ... (clicked -> leftApplication)*
// impressionDataReady (and legacy impressionSuccess) follows showSucceeded /
// started / loaded for the impression that just began.
struct MediationReports {
  Report<> initializationCompleted;
  Report<const MediationImpression&> impressionDataReady;

  struct Interstitial {
    Report<const MediationAdInfo&> ready;
    Report<const MediationError&> loadFailed;
    Report<const MediationAdInfo&> opened;
    Report<const MediationAdInfo&> showSucceeded;
    Report<const MediationError&, const MediationAdInfo&> showFailed;
    Report<const MediationAdInfo&> clicked;
    Report<const MediationAdInfo&> closed;
  } interstitial;

  struct RewardedVideo {
    Report<const MediationAdInfo&> available;
    Report<> unavailable;  // a load found nothing to show
    Report<const MediationAdInfo&> opened;
    Report<> started;
    Report<> ended;
    Report<const MediationPlacement&, const MediationAdInfo&> rewarded;
    Report<const MediationError&, const MediationAdInfo&> showFailed;
    Report<const MediationPlacement&, const MediationAdInfo&> clicked;
    Report<const MediationAdInfo&> closed;
  } rewarded;

  struct Banner {
    Report<const MediationAdInfo&> loaded;
    Report<const MediationError&> loadFailed;
    Report<const MediationAdInfo&> clicked;
    Report<const MediationAdInfo&> screenPresented;
    Report<const MediationAdInfo&> screenDismissed;
    Report<const MediationAdInfo&> leftApplication;
  } banner;

  struct Legacy {
    struct Interstitial {
      Report<> ready;
      Report<const MediationError&> loadFailed;
      Report<> opened;
      Report<> showSucceeded;
      Report<const MediationError&> showFailed;
      Report<> clicked;
      Report<> closed;
    } interstitial;
    struct RewardedVideo {
      Report<bool> availabilityChanged;  // also false when a shown video is used up
      Report<> opened;
      Report<> started;
      Report<> ended;
      Report<const MediationPlacement&> rewarded;
      Report<const MediationError&> showFailed;
      Report<const MediationPlacement&> clicked;
      Report<> closed;
    } rewarded;
    struct Banner {
      Report<> loaded;
      Report<const MediationError&> loadFailed;
      Report<> clicked;
      Report<> screenPresented;
      Report<> screenDismissed;
      Report<> leftApplication;
    } banner;
    struct Offerwall {
      Report<bool> availabilityChanged;
      Report<> opened;
      Report<const MediationError&> showFailed;
      Report<int, int> credited;  // credits of this grant, total credits
      Report<const MediationError&> getCreditsFailed;
      Report<> closed;
    } offerwall;
    Report<const MediationImpression&> impressionSuccess;
  } legacy;
};

// The formats the mediation SDK is initialised for.
enum class MediationAdUnit { Interstitial, RewardedVideo, Banner, Offerwall };

inline const char* ToString(MediationAdUnit u) {
  switch (u) {
    case MediationAdUnit::Interstitial: return "interstitial";
    case MediationAdUnit::RewardedVideo: return "rewarded_video";
    case MediationAdUnit::Banner: return "banner";
    case MediationAdUnit::Offerwall: return "offerwall";
  }
  return "interstitial";
}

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
