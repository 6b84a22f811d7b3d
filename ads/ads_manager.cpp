/*
 * Takes interstitial requests from the pacing decision to their continuation, and holds the
 * lifecycle and subscription code that rewarded video and banner share. An accepted request sits
 * in waiting_ during its delay, then moves to actionFullAds if a show starts or is already under
 * way. A closed or failed report, or the deadline polled in Update, ends the show through
 * RunAttached, which empties that list. Subscribing comes before the first load, so that the
 * load's result finds a handler.
 */
#include "ads/ads_manager.h"

#include <algorithm>

#include "analytics/attribution_helper.h"
#include "analytics/remote_config_control.h"
#include "core/event_dispatcher_extension.h"
#include "core/player_prefs_save.h"
#include "core/util.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/sdk/mediation_sdk.h"
#include "platform/sdk/revenue_text.h"
#include "platform/sdk/sdk_services.h"

namespace sdk = platform::sdk;

namespace {

// The display count gets an event of its own up to and including this one.
constexpr int kMilestoneDisplays = 20;
constexpr float kReloadSeconds = 0.5f;

void Run(const AdsManager::Continuation& continuation) {
  if (continuation) continuation();
}

double RealNow() { return platform::Engine::Current().GetTime().RealTimeSinceStart(); }

}  // namespace

// --- the live driver and its flags ------------------------------------------

bool AdsManager::IsAdsShowing() {
  const AdsManager* m = Instance();
  return m && m->isAdsShowing;
}

void AdsManager::IsAdsShowing(bool value) {
  if (AdsManager* m = Instance()) m->isAdsShowing = value;
}

bool AdsManager::IsPressBanner() {
  const AdsManager* m = Instance();
  return m && m->isPressBanner;
}

void AdsManager::IsPressBanner(bool value) {
  if (AdsManager* m = Instance()) m->isPressBanner = value;
}

// Without a remote config there are no ads, so requests fall through to their continuations.
bool AdsManager::IsAds() {
  const RemoteConfigControl* remote = RemoteConfigControl::Instance();
  return remote && remote->is_ads;
}

int AdsManager::AdsInterval() {
  const RemoteConfigControl* remote = RemoteConfigControl::Instance();
  return remote ? remote->ads_interval : RemoteConfigControl::kDefaultAdsInterval;
}

// Looked up afresh on each call, so the backend can differ from the one in subscribedSdk_; code
// that unsubscribes has to compare the two.
sdk::MediationSdk& AdsManager::Sdk() const { return sdk::SdkServices::Current().Mediation(); }

// Doubles per attempt and levels off: attempt 1 gives 2 s, attempt 3 gives 8 s, attempt 6 and
// later 64 s. The clamp also keeps the shift within the range of int.
float AdsManager::BackOffSeconds(int attempt) { return static_cast<float>(1 << std::clamp(attempt, 0, 6)); }

void AdsManager::ShowMessage(const std::string& msg) { platform::Log::Info("ads: ", msg); }

// --- lifecycle --------------------------------------------------------------

void AdsManager::Start() {
  // The first interstitial of a run comes no earlier than ads_interval after start-up.
  Util::timeLastShowAds() = Util::timeNow();
  InitSdk();
  Sdk().SetBannerAdaptive(sdk::BannerSize::Standard, true);
  SubscribeInterstitial();
  LoadInterstitial();
  InitializeRewardedAds();
  InitializeBannerAds();
}

// The deadline is compared with real time on each update, so a time scale of 0 does not stretch
// it.
void AdsManager::Update() {
  if (interstitialUnderWay_ && RealNow() >= showDeadline_) OnInterstitialTimedOut();
}

// Can be called again at will: the Subscribe methods return early when their entry exists, and the
// load methods do so when an ad is ready.
void AdsManager::TryInitAndRequestAd() {
  InitSdk();
  SubscribeInterstitial();
  LoadInterstitial();
  InitializeRewardedAds();
  InitializeBannerAds();
}

void AdsManager::InitSdk() {
  sdk::MediationSdk& mediation = Sdk();
  mediation.SetConsent(true);
  mediation.SetMetaData("do_not_sell", "false");
  mediation.SetMetaData("is_child_directed", "false");
  mediation.ValidateIntegration();
  mediation.Init(MediationAppKey);
}

void AdsManager::OnEnable() {
  if (Subscribed(Subscription::Report::Impression)) return;
  sdk::MediationSdk& mediation = Sdk();
  // Entries made on another backend are dropped without unsubscribing, since their ids have no
  // meaning here. With them gone, the Subscribed checks let the other formats subscribe anew.
  if (subscribedSdk_ && subscribedSdk_ != &mediation) subscriptions_.clear();
  subscribedSdk_ = &mediation;
  // The handlers hold a handle instead of this, so a report that arrives after the driver is
  // destroyed finds null and does nothing.
  platform::Handle<AdsManager> self(this);
  const sdk::SubscriptionId id =
      mediation.Reports().impressionDataReady.Subscribe([self](const sdk::MediationImpression& impression) {
        if (AdsManager* m = self.Get()) m->OnImpressionDataReady(impression);
      });
  subscriptions_.push_back({Subscription::Report::Impression,
                            [id](sdk::MediationSdk& s) { s.Reports().impressionDataReady.Unsubscribe(id); }});
}

void AdsManager::OnDisable() {
  // The other subscriptions stay until OnDestroy, so an ad that closes while the driver is
  // disabled still runs its continuations.
  Unsubscribe(Subscription::Report::Impression);
  // The waits before a show stop with the object; their continuations must
  // still run once. (Not while the object is going away: nothing is left to
  // continue to then.)
  if (!IsDestroyPending()) FlushWaiting();
}

void AdsManager::OnDestroy() {
  for (auto report : {Subscription::Report::Interstitial, Subscription::Report::Rewarded, Subscription::Report::Banner,
                      Subscription::Report::Impression})
    Unsubscribe(report);
}

void AdsManager::OnApplicationPause(bool paused) { Sdk().OnApplicationPause(paused); }

bool AdsManager::Subscribed(Subscription::Report report) const {
  return std::any_of(subscriptions_.begin(), subscriptions_.end(),
                     [report](const Subscription& s) { return s.report == report; });
}

void AdsManager::Unsubscribe(Subscription::Report report) {
  // Only from the backend they were made on: ids mean nothing to another one.
  const bool sameBackend =
      subscribedSdk_ && platform::Engine::CurrentOrNull() && &sdk::SdkServices::Current().Mediation() == subscribedSdk_;
  for (auto it = subscriptions_.begin(); it != subscriptions_.end();) {
    if (it->report != report) {
      ++it;
      continue;
    }
    if (sameBackend) it->unsubscribe(*subscribedSdk_);
    // The entry goes even when the backend could not be told; otherwise Subscribed would keep
    // reporting it and block a new subscription.
    it = subscriptions_.erase(it);
  }
}

// --- interstitial -----------------------------------------------------------

void AdsManager::SubscribeInterstitial() {
  if (Subscribed(Subscription::Report::Interstitial)) return;
  sdk::MediationSdk& mediation = Sdk();
  subscribedSdk_ = &mediation;
  auto& reports = mediation.Reports().interstitial;
  platform::Handle<AdsManager> self(this);
  const auto ready = reports.ready.Subscribe([self](const sdk::MediationAdInfo&) {
    if (AdsManager* m = self.Get()) m->OnInterstitialReady();
  });
  const auto loadFailed = reports.loadFailed.Subscribe([self](const sdk::MediationError& e) {
    if (AdsManager* m = self.Get()) m->OnInterstitialLoadFailed(e);
  });
  const auto opened = reports.opened.Subscribe([self](const sdk::MediationAdInfo&) {
    if (AdsManager* m = self.Get()) m->OnInterstitialOpened();
  });
  const auto clicked = reports.clicked.Subscribe([](const sdk::MediationAdInfo&) {});
  const auto succeeded = reports.showSucceeded.Subscribe([self](const sdk::MediationAdInfo& info) {
    if (AdsManager* m = self.Get()) m->OnInterstitialShowSucceeded(info);
  });
  const auto failed = reports.showFailed.Subscribe([self](const sdk::MediationError& e, const sdk::MediationAdInfo&) {
    if (AdsManager* m = self.Get()) m->OnInterstitialShowFailed(e);
  });
  const auto closed = reports.closed.Subscribe([self](const sdk::MediationAdInfo&) {
    if (AdsManager* m = self.Get()) m->OnInterstitialClosed();
  });
  // One entry holds all the ids of this format, captured by value, so they are taken off together
  // and Subscribed needs to look for only one record.
  subscriptions_.push_back({Subscription::Report::Interstitial, [=](sdk::MediationSdk& s) {
                              auto& r = s.Reports().interstitial;
                              r.ready.Unsubscribe(ready);
                              r.loadFailed.Unsubscribe(loadFailed);
                              r.opened.Unsubscribe(opened);
                              r.clicked.Unsubscribe(clicked);
                              r.showSucceeded.Unsubscribe(succeeded);
                              r.showFailed.Unsubscribe(failed);
                              r.closed.Unsubscribe(closed);
                            }});
}

void AdsManager::LoadInterstitial() {
  sdk::MediationSdk& mediation = Sdk();
  // The API-called event is logged only when a load is really asked for, not when an ad is already
  // waiting.
  if (mediation.IsInterstitialReady()) return;
  mediation.LoadInterstitial();
  AttributionHelper::Log(AttributionHelper::eventId::af_inters_api_called);
}

void AdsManager::CheckShowInterstitial(Continuation callBack) {
  if (!IsAds()) {
    Run(callBack);
    return;
  }
  // With 70 since the last stamp, 30 of it spent in rewarded videos, elapsed is 40: an interval of
  // 60 refuses the ad, one of 40 allows it.
  const int elapsed = Util::timeNow() - Util::timeLastShowAds() - timePausedGane;
  if (elapsed < AdsInterval()) {
    Run(callBack);
    return;
  }
  StartDelayShow(std::move(callBack));
}

void AdsManager::ShowInterstitialResume(Continuation callBack) {
  if (!IsAds()) {
    Run(callBack);
    return;
  }
  StartDelayShow(std::move(callBack));
}

void AdsManager::StartDelayShow(Continuation callBack) {
  if (!Owner() || !Owner()->ActiveInHierarchy() || IsDestroyPending()) {
    // No routine can run on an inactive driver, so no ad will come.
    Run(callBack);
    return;
  }
  // The ticket finds the entry again after the wait. An index would not do, because other entries
  // may be erased meanwhile.
  const uint64_t ticket = ++lastTicket_;
  // The continuation is kept here and not in the routine, so that OnDisable can still run it after
  // the routine has been stopped.
  waiting_.push_back({ticket, std::move(callBack)});
  StartRoutine(DelayShowAdUnit(ticket));
}

void AdsManager::PostWaitUi(bool showing) {
  EventDispatcherExtension::PostEvent(*this, EventID::OnShowUIWaitAds, showing);
}

platform::Routine AdsManager::DelayShowAdUnit(uint64_t ticket) {
  if (showUIWaitAds) PostWaitUi(true);
  // A negative wait counts as 0.
  co_await platform::WaitSeconds{std::max(0.f, timeWaitShow)};
  auto it = std::find_if(waiting_.begin(), waiting_.end(), [ticket](const Waiting& w) { return w.ticket == ticket; });
  if (it == waiting_.end()) co_return;  // already run by a flush
  Continuation actionDone = std::move(it->continuation);
  // Erased before the show starts: the continuation may run inside ShowAdUnit and add requests or
  // flush the list, which must neither meet a stale iterator nor run this one again.
  waiting_.erase(it);
  ShowAdUnit(std::move(actionDone));
  if (showUIWaitAds) PostWaitUi(false);
}

void AdsManager::ShowAdUnit(Continuation actionDone) {
  if (!IsAds()) {
    // Both ways in checked this already; the continuation still runs once.
    Run(actionDone);
    return;
  }
  try {
    sdk::MediationSdk& mediation = Sdk();
    if (interstitialUnderWay_) {
      // One ad at a time: this request goes along with the one on screen.
      actionFullAds.push_back(std::move(actionDone));
    } else if (mediation.IsInterstitialReady()) {
      // The continuation, the flags and the deadline are set before the backend is called, so a
      // report raised inside ShowInterstitial already finds them in place.
      if (actionDone) actionFullAds.push_back(std::move(actionDone));
      interstitialUnderWay_ = true;
      isAdsShowing = true;
      // The first of two deadlines. With the defaults, a show asked for at 100 s must open by 105
      // s; if it opens at 102 s, OnInterstitialOpened moves the deadline to 192 s.
      ArmShowTimeout(interstitialOpenTimeout, kDefaultOpenTimeout);
      mediation.ShowInterstitial("");
    } else {
      Run(actionDone);
    }
    mediation.LoadInterstitial();
  } catch (const std::exception& e) {
    isAdsShowing = false;
    ShowMessage(std::string("interstitial could not start: ") + e.what());
    // No report will come for a show that never started.
    RunAttached();
  }
}

void AdsManager::ArmShowTimeout(float seconds, float fallback) {
  // A value that is no number or not positive would hold the continuations forever.
  showDeadline_ = RealNow() + (seconds > 0 ? seconds : fallback);
}

double AdsManager::InterstitialSecondsLeft() const {
  // Held at 0 for an overdue show that Update has not yet dealt with.
  return interstitialUnderWay_ ? std::max(0.0, showDeadline_ - RealNow()) : 0.0;
}

void AdsManager::OnInterstitialTimedOut() {
  ++interstitialTimeouts_;
  ShowMessage("interstitial: the ad network sent no report in time; counted as failed to show");
  // As a show-failed report: the continuations run now, the pacing clock stays.
  StartFasleIsShowing();
  RunAttached();
  Invoke("LoadInterstitial", kReloadSeconds, [this] { LoadInterstitial(); });
}

// The flag is cleared and the list taken away before anything runs. A continuation that asks for
// another ad can therefore start a new show instead of joining the finished one, and a second
// report for the same ad finds an empty list.
void AdsManager::RunAttached() {
  interstitialUnderWay_ = false;
  std::vector<Continuation> attached = std::move(actionFullAds);
  // A moved-from vector has unspecified contents; clear makes it empty for certain.
  actionFullAds.clear();
  for (const Continuation& c : attached) Run(c);
}

// Empties the list first, so a routine that does resume finds no ticket and ends. The wait notice
// is withdrawn once for all requests, before their continuations run.
void AdsManager::FlushWaiting() {
  std::vector<Waiting> waiting = std::move(waiting_);
  waiting_.clear();
  if (waiting.empty()) return;
  if (showUIWaitAds) PostWaitUi(false);
  for (const Waiting& w : waiting) Run(w.continuation);
}

platform::Routine AdsManager::FasleIsShowing() {
  // Code that runs later in the frame of the closing must still see the ad as showing, so the flag
  // falls one frame on.
  co_await platform::NextFrame{};
  isAdsShowing = false;
}

// An inactive or dying driver cannot run the routine, and the flag would stay true; it is cleared
// at once instead.
void AdsManager::StartFasleIsShowing() {
  if (Owner() && Owner()->ActiveInHierarchy() && !IsDestroyPending())
    StartRoutine(FasleIsShowing());
  else
    isAdsShowing = false;
}

void AdsManager::OnInterstitialReady() { interstitialRetryAttempt = 0; }

void AdsManager::OnInterstitialLoadFailed(const sdk::MediationError& error) {
  // Counted before the delay is worked out, so the first retry comes after 2 s, not 1 s.
  // OnInterstitialReady sets the count back to 0.
  ++interstitialRetryAttempt;
  const float delay = BackOffSeconds(interstitialRetryAttempt);
  ShowMessage("interstitial load failed (" + error.description + "); again in " +
              std::to_string(static_cast<int>(delay)) + " s");
  Invoke("LoadInterstitial", delay, [this] { LoadInterstitial(); });
}

void AdsManager::OnInterstitialOpened() {
  // On screen now: the player may watch it to its end.
  if (interstitialUnderWay_) ArmShowTimeout(interstitialCloseTimeout, kDefaultCloseTimeout);
  AttributionHelper::LogEvent("af_inters_displayed");
  const int interCount = PlayerPrefsSave::interCount() + 1;
  PlayerPrefsSave::interCount(interCount);
  if (interCount > kMilestoneDisplays) return;
  const std::string milestone = "af_inters_displayed_" + std::to_string(interCount) + "_times";
  platform::KeyValueStore& store = platform::Engine::Current().Store();
  // The stored key marks the milestone as sent. The third display logs
  // af_inters_displayed_3_times, and a count that comes round to 3 again logs nothing while the
  // key is there.
  if (store.HasKey(milestone)) return;
  store.SetString(milestone, "1");
  AttributionHelper::LogEvent(milestone);
}

void AdsManager::OnInterstitialShowSucceeded(const sdk::MediationAdInfo& info) {
  ShowMessage("interstitial shown by " + info.adNetwork + ", revenue " +
              (info.revenue ? sdk::RevenueText(*info.revenue) : std::string("unknown")));
}

void AdsManager::OnInterstitialShowFailed(const sdk::MediationError& error) {
  ShowMessage("interstitial failed to show: " + error.description);
  // The pacing stamp and timePausedGane are left alone, so a failed show does not make the next
  // request wait another full interval.
  StartFasleIsShowing();
  RunAttached();
  Invoke("LoadInterstitial", kReloadSeconds, [this] { LoadInterstitial(); });
}

void AdsManager::OnInterstitialClosed() {
  // The continuations run before the pacing clock is reset, while the ad
  // still counts as showing.
  RunAttached();
  // Watch time is counted from the last stamp, so it starts again from 0 together with the new
  // stamp.
  timePausedGane = 0;
  Util::timeLastShowAds() = Util::timeNow();
  StartFasleIsShowing();
  Invoke("LoadInterstitial", kReloadSeconds, [this] { LoadInterstitial(); });
  platform::Engine::Current().Store().SetInt("CheckShowedInter", 1);
}
