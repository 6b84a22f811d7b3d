#pragma once
// The driver of the ad-mediation SDK for its three formats: interstitial
// (with the pacing rule), rewarded video and banner, plus the revenue of
// every impression. Screens reach it only through AdsControl.
//
// Pacing: an interstitial is tried when
//   Util::timeNow() - Util::timeLastShowAds() - timePausedGane >= ads_interval
// (the clock of 30-day months; rewarded watch time does not count as game
// time). The stamp is set at start-up and whenever an interstitial closes.
//
// Continuations: every interstitial request that gets past the pacing rule
// waits timeWaitShow seconds (game time) in the driver's care. When its wait
// ends it either starts the show (and runs when that ad closes or fails to
// show), joins the ad already under way (and runs with it, in request
// order), or runs at once when no ad is ready. Each runs exactly once; a
// report with nothing attached runs nothing.
//
// A backend that stays silent cannot hold them forever: an interstitial
// that has not opened interstitialOpenTimeout seconds after its show was
// asked for, or has not closed interstitialCloseTimeout seconds after it
// opened, counts as failed to show (real time: the ad and the player's
// patience run on the wall clock, whatever the game's time scale). A report
// of that ad that comes later finds nothing attached and runs nothing.
//
// Rules:
// - The first driver created is the live one; a later one destroys its own
//   object when it is created.
// - Timed calls ("LoadInterstitial", "LoadRewardedAd", "DelayInitBanner")
//   and the wait before a show run in game time; the 0.2 s before a reward
//   runs in real time.
// - Re-initialising (TryInitAndRequestAd) keeps one set of report handlers.
// - isAdsShowing stays true until the frame after an ad closes or fails.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/one_instance.h"
#include "platform/core/component.h"
#include "platform/core/local_clock.h"
#include "platform/sdk/placeholder_ad_surface.h"
#include "platform/sdk/report.h"

namespace platform::sdk {
class MediationSdk;
struct MediationAdInfo;
struct MediationError;
struct MediationImpression;
struct MediationPlacement;
}  // namespace platform::sdk

class AdsManager
    : public Scrips::GameManagement::OneInstance<AdsManager, Scrips::GameManagement::InstanceRule::FirstStays> {
 public:
  using Continuation = std::function<void()>;

  // A mediated full-screen ad (interstitial or rewarded) is being shown;
  // false without a driver.
  static bool IsAdsShowing();
  static void IsAdsShowing(bool value);
  // The player clicked the banner; read and cleared by the resume rule.
  static bool IsPressBanner();
  static void IsPressBanner(bool value);

  // Scene settings.
  std::string MediationAppKey;
  float timeWaitShow = 0;      // seconds between the decision and the show
  bool showUIWaitAds = false;  // announce that wait on the event bus
  // Real seconds a backend has to open an interstitial it was asked to show,
  // and an opened one to close, before the show counts as failed.
  static constexpr float kDefaultOpenTimeout = 5;
  static constexpr float kDefaultCloseTimeout = 90;
  float interstitialOpenTimeout = kDefaultOpenTimeout;
  float interstitialCloseTimeout = kDefaultCloseTimeout;
  platform::sdk::BannerPosition bannerPosition = platform::sdk::BannerPosition::Bottom;

  // Rewarded watch time since the last interstitial closed, and when the
  // last rewarded video started.
  int timePausedGane = 0;
  platform::LocalDateTime timePauseGane;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  int bannerRetryAttempt = 0;
  // The reward of the last rewarded video started with one; never cleared.
  Continuation actionRewarded;

  // --- start-up and interstitial -------------------------------------------
  void TryInitAndRequestAd();
  void LoadInterstitial();
  // The pacing decision.
  void CheckShowInterstitial(Continuation callBack);
  // A show without the pacing rule.
  void ShowInterstitialResume(Continuation callBack);
  static void ShowMessage(const std::string& msg);

  // --- rewarded and banner -------------------------------------------------
  void ShowRewardVideo(Continuation actionDone, Continuation actionFail, const std::string& position);
  void LoadRewardedAd();
  void InitializeRewardedAds();
  void InitializeBannerAds();
  void DelayInitBanner();
  void ShowBanner();
  void HideBanner();
  // A short Android toast, and the debug log.
  static void ShowMessageNOTCONFIG(const std::string& msg);

  // --- revenue -------------------------------------------------------------
  void OnImpressionDataReady(const platform::sdk::MediationImpression& impression);
  void TrackAdRevenue(const platform::sdk::MediationImpression& impression);

  // --- what the driver holds (state dumps, tests) ---------------------------
  // Requests in their wait before a show.
  size_t WaitingContinuations() const { return waiting_.size(); }
  // Continuations attached to the interstitial under way.
  size_t PendingContinuations() const { return actionFullAds.size(); }
  // An interstitial was asked for and has not closed or failed yet.
  bool InterstitialUnderWay() const { return interstitialUnderWay_; }
  // Real seconds until the interstitial under way counts as failed (0 when none is).
  double InterstitialSecondsLeft() const;
  // Interstitials that counted as failed because their backend fell silent.
  int InterstitialTimeouts() const { return interstitialTimeouts_; }

  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  struct Waiting {
    uint64_t ticket;
    Continuation continuation;
  };
  struct Subscription {
    enum class Report { Impression, Interstitial, Rewarded, Banner } report;
    std::function<void(platform::sdk::MediationSdk&)> unsubscribe;
  };

  static bool IsAds();
  static int AdsInterval();
  platform::sdk::MediationSdk& Sdk() const;

  void InitSdk();
  void SubscribeInterstitial();
  void SubscribeRewarded();
  void SubscribeBanner();
  void Unsubscribe(Subscription::Report report);
  bool Subscribed(Subscription::Report report) const;

  void StartDelayShow(Continuation callBack);
  platform::Routine DelayShowAdUnit(uint64_t ticket);
  void ShowAdUnit(Continuation actionDone);
  void RunAttached();
  void ArmShowTimeout(float seconds, float fallback);
  void OnInterstitialTimedOut();
  void FlushWaiting();
  platform::Routine FasleIsShowing();
  void StartFasleIsShowing();
  platform::Routine WaitRewarded();
  void PostWaitUi(bool showing);
  static float BackOffSeconds(int attempt);

  void OnInterstitialReady();
  void OnInterstitialLoadFailed(const platform::sdk::MediationError& error);
  void OnInterstitialOpened();
  void OnInterstitialShowSucceeded(const platform::sdk::MediationAdInfo& info);
  void OnInterstitialShowFailed(const platform::sdk::MediationError& error);
  void OnInterstitialClosed();
  void OnRewardedOpened();
  void OnRewardedClosed();
  void OnRewardedAvailable();
  void OnRewardedUnavailable();
  void OnRewardedShowFailed(const platform::sdk::MediationError& error);
  void OnRewardedReward();
  void OnBannerLoaded();
  void OnBannerLoadFailed(const platform::sdk::MediationError& error);
  void OnBannerClicked();

  bool isAdsShowing = false;
  bool isPressBanner = false;
  // Continuations of the interstitial under way, in request order.
  std::vector<Continuation> actionFullAds;
  std::vector<Waiting> waiting_;
  uint64_t lastTicket_ = 0;
  bool interstitialUnderWay_ = false;
  double showDeadline_ = 0;  // real time
  int interstitialTimeouts_ = 0;
  // The backend the handlers are subscribed to, to take them off again.
  platform::sdk::MediationSdk* subscribedSdk_ = nullptr;
  std::vector<Subscription> subscriptions_;
};
