// AdsManager: rewarded video, banner and revenue reporting.
#include <cmath>
#include <exception>

#include "ads/ad_notice_board.h"
#include "ads/ads_manager.h"
#include "analytics/attribution_helper.h"
#include "core/util.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/device/android_bridge.h"
#include "platform/log/log.h"
#include "platform/sdk/mediation_sdk.h"
#include "platform/sdk/sdk_services.h"

namespace sdk = platform::sdk;

namespace {

constexpr float kRewardedFirstLoadSeconds = 0.3f;
constexpr float kReloadSeconds = 0.5f;
constexpr float kBannerLoadSeconds = 0.5f;
// Real seconds, so a game paused with time scale 0 still gives the reward.
constexpr double kRewardDelayRealSeconds = 0.2;
constexpr const char* kNotReady = "Ads not ready yet!";
constexpr const char* kNoInternet = "No internet connection!";

void Run(const AdsManager::Continuation& continuation) {
  if (continuation) continuation();
}

}  // namespace

void AdsManager::ShowMessageNOTCONFIG(const std::string& msg) {
  // Without a bridge the message goes to the log alone.
  if (platform::AndroidBridge* bridge = platform::AndroidBridge::Find())
    bridge->ShowToast(msg, platform::ToastLength::Short);
  platform::Log::Info("ads: ", msg);
}

// --- rewarded video ---------------------------------------------------------

void AdsManager::InitializeRewardedAds() {
  // Subscribed before the load is scheduled, so the first available or unavailable report has a
  // handler to set or reset the retry count.
  SubscribeRewarded();
  Invoke("LoadRewardedAd", kRewardedFirstLoadSeconds, [this] { LoadRewardedAd(); });
}

void AdsManager::SubscribeRewarded() {
  // A second set of handlers would run the reward twice for one report, so repeated initialisation
  // stops here.
  if (Subscribed(Subscription::Report::Rewarded)) return;
  sdk::MediationSdk& mediation = Sdk();
  subscribedSdk_ = &mediation;
  auto& reports = mediation.Reports().rewarded;
  platform::Handle<AdsManager> self(this);
  const auto opened = reports.opened.Subscribe([self](const sdk::MediationAdInfo&) {
    if (AdsManager* m = self.Get()) m->OnRewardedOpened();
  });
  const auto closed = reports.closed.Subscribe([self](const sdk::MediationAdInfo&) {
    if (AdsManager* m = self.Get()) m->OnRewardedClosed();
  });
  const auto available = reports.available.Subscribe([self](const sdk::MediationAdInfo&) {
    if (AdsManager* m = self.Get()) m->OnRewardedAvailable();
  });
  const auto unavailable = reports.unavailable.Subscribe([self] {
    if (AdsManager* m = self.Get()) m->OnRewardedUnavailable();
  });
  const auto failed = reports.showFailed.Subscribe([self](const sdk::MediationError& e, const sdk::MediationAdInfo&) {
    if (AdsManager* m = self.Get()) m->OnRewardedShowFailed(e);
  });
  const auto rewarded = reports.rewarded.Subscribe([self](const sdk::MediationPlacement&, const sdk::MediationAdInfo&) {
    if (AdsManager* m = self.Get()) m->OnRewardedReward();
  });
  // A click rewards the same way as the reward report.
  const auto clicked = reports.clicked.Subscribe([self](const sdk::MediationPlacement&, const sdk::MediationAdInfo&) {
    if (AdsManager* m = self.Get()) m->OnRewardedReward();
  });
  // The ids are captured by value under a single Rewarded entry; Unsubscribe runs this on the
  // backend they came from. A handler added above needs its line here too, or it stays subscribed
  // after the driver is gone.
  subscriptions_.push_back({Subscription::Report::Rewarded, [=](sdk::MediationSdk& s) {
                              auto& r = s.Reports().rewarded;
                              r.opened.Unsubscribe(opened);
                              r.closed.Unsubscribe(closed);
                              r.available.Unsubscribe(available);
                              r.unavailable.Unsubscribe(unavailable);
                              r.showFailed.Unsubscribe(failed);
                              r.rewarded.Unsubscribe(rewarded);
                              r.clicked.Unsubscribe(clicked);
                            }});
}

void AdsManager::LoadRewardedAd() {
  sdk::MediationSdk& mediation = Sdk();
  // An available video makes the call a no-op, so the several timed calls that lead here do not
  // load or log twice for it.
  if (mediation.IsRewardedVideoAvailable()) return;
  mediation.LoadRewardedVideo();
  AttributionHelper::Log(AttributionHelper::eventId::af_rewarded_api_called);
}

// Has three outcomes: with ads off the reward runs at once; with a video ready the reward is
// stored and runs after the backend's report; with none ready actionFail runs and the player gets
// a notice.
void AdsManager::ShowRewardVideo(Continuation actionDone, Continuation actionFail, const std::string& position) {
  if (!IsAds()) {
    Run(actionDone);  // the reward without an ad
    return;
  }
  try {
    sdk::MediationSdk& mediation = Sdk();
    if (mediation.IsRewardedVideoAvailable()) {
      // Stored before the show is asked for, so a reward reported from inside ShowRewardedVideo
      // already finds it.
      if (actionDone) actionRewarded = std::move(actionDone);
      isAdsShowing = true;
      // The start of the watch time that OnRewardedClosed adds to timePausedGane.
      timePauseGane = platform::Engine::Current().Clock().Now();
      mediation.ShowRewardedVideo(position);
      ++Util::CountShowReward();
      AttributionHelper::Log(AttributionHelper::eventId::af_rewarded_ad_displayed);
      return;
    }
    // The caller's failure action comes first and the notice after it, so a message board that the
    // action brings up can already show the text.
    Run(actionFail);
    if (AdNoticeBoard* board = AdNoticeBoard::Live())
      board->SpawnMessage(kNotReady);
    else
      ShowMessageNOTCONFIG(kNotReady);
    // Comes on top of the not-ready notice and goes to the toast even when a board is alive.
    if (!Util::isInternetConection()) ShowMessageNOTCONFIG(kNoInternet);
  } catch (const std::exception& e) {
    // Cleared directly, without the one-frame delay: a show that never started sends no closing
    // report to do it.
    isAdsShowing = false;
    ShowMessage(std::string("rewarded video could not start: ") + e.what());
  }
}

platform::Routine AdsManager::WaitRewarded() {
  co_await platform::WaitRealSeconds{kRewardDelayRealSeconds};
  // A copy: the reward may start another video, which replaces the field.
  Continuation reward = actionRewarded;
  Run(reward);
}

void AdsManager::OnRewardedOpened() {
  // Prepares the next video early; if one is already available when the call comes due,
  // LoadRewardedAd does nothing.
  Invoke("LoadRewardedAd", kReloadSeconds, [this] { LoadRewardedAd(); });
  ++Util::CountShowReward();
}

void AdsManager::OnRewardedClosed() {
  const platform::LocalDateTime now = platform::Engine::Current().Clock().Now();
  // Added up over all videos since the last interstitial closed. With GetTime values of 100 at the
  // start and 130 now, 30 is added, and CheckShowInterstitial then needs 30 more on the clock
  // before it allows an ad.
  timePausedGane += Util::GetTime(now) - Util::GetTime(timePauseGane);
  Invoke("LoadRewardedAd", kReloadSeconds, [this] { LoadRewardedAd(); });
  StartFasleIsShowing();
  platform::Engine::Current().Store().SetInt("CheckShowedInter", 1);
}

void AdsManager::OnRewardedAvailable() { rewardedRetryAttempt = 0; }

void AdsManager::OnRewardedUnavailable() {
  // Raised before the delay is computed: the first report waits 2 s, the second 4 s, up to 64 s.
  // An available report resets the count.
  ++rewardedRetryAttempt;
  Invoke("LoadRewardedAd", BackOffSeconds(rewardedRetryAttempt), [this] { LoadRewardedAd(); });
}

void AdsManager::OnRewardedShowFailed(const sdk::MediationError& error) {
  ShowMessage("rewarded video failed to show: " + error.description);
  // No continuation runs here: the reward was not earned, and actionFail serves only the case
  // where no video was ready and is not kept.
  StartFasleIsShowing();
  Invoke("LoadRewardedAd", kReloadSeconds, [this] { LoadRewardedAd(); });
}

void AdsManager::OnRewardedReward() {
  if (!actionRewarded) return;
  // WaitRewarded needs an active owner to run on. Without one the reward is given at once, because
  // a skipped delay is better than a lost reward.
  if (Owner() && Owner()->ActiveInHierarchy() && !IsDestroyPending())
    StartRoutine(WaitRewarded());
  else
    Run(Continuation(actionRewarded));
}

// --- banner -----------------------------------------------------------------

void AdsManager::InitializeBannerAds() {
  Sdk().Init(MediationAppKey, {sdk::MediationAdUnit::Banner});
  SubscribeBanner();
  // The first load goes through the same timed call as the retries in OnBannerLoadFailed.
  Invoke("DelayInitBanner", kBannerLoadSeconds, [this] { DelayInitBanner(); });
}

void AdsManager::SubscribeBanner() {
  if (Subscribed(Subscription::Report::Banner)) return;
  sdk::MediationSdk& mediation = Sdk();
  subscribedSdk_ = &mediation;
  auto& reports = mediation.Reports().banner;
  platform::Handle<AdsManager> self(this);
  const auto loaded = reports.loaded.Subscribe([self](const sdk::MediationAdInfo&) {
    if (AdsManager* m = self.Get()) m->OnBannerLoaded();
  });
  const auto loadFailed = reports.loadFailed.Subscribe([self](const sdk::MediationError& e) {
    if (AdsManager* m = self.Get()) m->OnBannerLoadFailed(e);
  });
  const auto clicked = reports.clicked.Subscribe([self](const sdk::MediationAdInfo&) {
    if (AdsManager* m = self.Get()) m->OnBannerClicked();
  });
  // This handler and the two after it only log through a static method, so they need no handle to
  // the driver.
  const auto presented =
      reports.screenPresented.Subscribe([](const sdk::MediationAdInfo&) { ShowMessage("banner screen presented"); });
  const auto dismissed =
      reports.screenDismissed.Subscribe([](const sdk::MediationAdInfo&) { ShowMessage("banner screen dismissed"); });
  const auto left =
      reports.leftApplication.Subscribe([](const sdk::MediationAdInfo&) { ShowMessage("banner left the app"); });
  subscriptions_.push_back({Subscription::Report::Banner, [=](sdk::MediationSdk& s) {
                              auto& r = s.Reports().banner;
                              r.loaded.Unsubscribe(loaded);
                              r.loadFailed.Unsubscribe(loadFailed);
                              r.clicked.Unsubscribe(clicked);
                              r.screenPresented.Unsubscribe(presented);
                              r.screenDismissed.Unsubscribe(dismissed);
                              r.leftApplication.Unsubscribe(left);
                            }});
}

void AdsManager::DelayInitBanner() {
  sdk::MediationSdk& mediation = Sdk();
  // Set before each load, retries included, so a banner is not requested without the adaptive
  // setting.
  mediation.SetBannerAdaptive(sdk::BannerSize::Standard, true);
  mediation.LoadBanner(sdk::BannerSize::Standard, bannerPosition);
}

void AdsManager::ShowBanner() {
  // Only showing depends on IsAds. HideBanner has no such test, so a banner already on screen can
  // be removed after the remote config turns ads off.
  if (IsAds()) Sdk().DisplayBanner();
}

void AdsManager::HideBanner() { Sdk().HideBanner(); }

void AdsManager::OnBannerLoaded() {
  // A later failure starts again with the 2 s wait.
  bannerRetryAttempt = 0;
  ++Util::CountShowBanner();
}

void AdsManager::OnBannerLoadFailed(const sdk::MediationError& error) {
  ++bannerRetryAttempt;
  ShowMessage("banner load failed: " + error.description);
  // Waits 2 s after the first failure and 4 s after the second, in game time, and then sets up and
  // loads the banner anew.
  Invoke("DelayInitBanner", BackOffSeconds(bannerRetryAttempt), [this] { DelayInitBanner(); });
}

void AdsManager::OnBannerClicked() { isPressBanner = true; }

// --- revenue ----------------------------------------------------------------

void AdsManager::OnImpressionDataReady(const sdk::MediationImpression& impression) {
  // Logged before the revenue checks, so an impression that is reported to neither service still
  // leaves a trace.
  ShowMessage("impression: " + impression.Describe());
  // Without a revenue there is nothing to report to either service; one that
  // is not a finite number (a broken report) is no revenue either.
  if (!impression.revenue) return;
  // A NaN or an infinity would spoil any sum it is added to, so it is stopped before both
  // services.
  if (!std::isfinite(*impression.revenue)) {
    platform::Log::Warn("ads: impression revenue is not a number; reported to neither service");
    return;
  }
  TrackAdRevenue(impression);
}

// Reports to the two services independently: an exception from analytics is caught, so the
// attribution helper still gets the impression. Called directly with no revenue set, it sends the
// value 0 to analytics; OnImpressionDataReady filters that case out.
void AdsManager::TrackAdRevenue(const sdk::MediationImpression& impression) {
  try {
    sdk::SdkServices& services = sdk::SdkServices::Current();
    // Straight to the service: revenue is not held back by the helper's rules.
    services.Analytics().LogEvent("ad_impression", {
                                                       {"ad_platform", services.Mediation().Name()},
                                                       {"ad_source", impression.adNetwork},
                                                       {"ad_unit_name", impression.instanceName},
                                                       {"ad_format", impression.adUnit},
                                                       {"value", impression.revenue.value_or(0)},
                                                       {"currency", "USD"},
                                                   });
  } catch (const std::exception& e) {
    platform::Log::Error("ads: revenue to analytics failed: ", e.what());
  }
  if (AttributionHelper* attribution = AttributionHelper::Instance()) attribution->OnAdRevenuePaidEvent(impression);
}
