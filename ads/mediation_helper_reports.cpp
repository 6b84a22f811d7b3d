// Every report of the mediation SDK, current and legacy forms, reaches a
// handler of the helper; most only write what they were told to the debug log.
#include <string>

#include "ads/mediation_helper.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/sdk/mediation_sdk.h"
#include "platform/sdk/sdk_services.h"

namespace sdk = platform::sdk;

namespace {

// Empty data adds no separator, so a bare report ends without a trailing space. Debug("banner
// loaded", "x") writes "MediationHelper: banner loaded x".
void Debug(const std::string& report, const std::string& data = {}) {
  platform::Log::Info("MediationHelper: ", report, data.empty() ? "" : " ", data);
}

// Code 7 with the description "timeout" reads "error 7 timeout".
std::string Text(const sdk::MediationError& e) { return "error " + std::to_string(e.code) + " " + e.description; }
// A placement "Home" worth 5 "coins" reads "placement Home (5 coins)".
std::string Text(const sdk::MediationPlacement& p) {
  return "placement " + p.name + " (" + std::to_string(p.rewardAmount) + " " + p.rewardName + ")";
}

}  // namespace

// Subscribes fn to one report and queues the matching unsubscription, so UnsubscribeAll can undo
// every hook made through here. fn gets the helper first, then the report's own arguments by const
// reference, whatever their number. As a template defined in this source file, it expects its
// callers here too.
template <class Report, class Fn>
void MediationHelper::Hook(Report& report, Fn fn) {
  // The subscription holds a handle instead of a raw this, because a report may come after the
  // helper is gone. Get() is asked again on each report, and a null answer drops that report.
  platform::Handle<MediationHelper> self(this);
  const sdk::SubscriptionId id = report.Subscribe([self, fn](const auto&... args) {
    if (MediationHelper* helper = self.Get()) fn(*helper, args...);
  });
  // The entry refers to a report inside the SDK backend, so it must not run once that backend has
  // been replaced; UnsubscribeAll checks this first.
  unsubscribe_.push_back([&report, id] { report.Unsubscribe(id); });
}

// A second call changes nothing until UnsubscribeAll has reset subscribedSdk_. Without that guard
// each report would be handled twice.
void MediationHelper::SubscribeAll() {
  if (subscribedSdk_) return;
  sdk::MediationSdk& mediation = Sdk();
  // The address is kept because Sdk() may answer with another backend by the time UnsubscribeAll
  // runs.
  subscribedSdk_ = &mediation;
  SubscribeCurrent(mediation);
  SubscribeLegacy(mediation);
}

void MediationHelper::UnsubscribeAll() {
  if (!subscribedSdk_) return;
  // Only while the backend they were put on is still the one installed.
  if (&Sdk() == subscribedSdk_)
    for (auto& off : unsubscribe_) off();
  // Entries of a replaced backend are dropped without being run. Resetting the list and the
  // pointer together lets the next SubscribeAll start afresh on whichever backend is installed
  // then.
  unsubscribe_.clear();
  subscribedSdk_ = nullptr;
}

// The lambdas capture nothing and reach the helper only through the first parameter that Hook
// supplies. Where that parameter is named h, the report goes on to an On... method; where it is
// unnamed, the report ends in the log.
void MediationHelper::SubscribeCurrent(sdk::MediationSdk& mediation) {
  using Info = sdk::MediationAdInfo;
  using Error = sdk::MediationError;
  using Placement = sdk::MediationPlacement;
  sdk::MediationReports& r = mediation.Reports();

  Hook(r.initializationCompleted, [](MediationHelper&) { Debug("initialisation completed"); });
  Hook(r.impressionDataReady,
       [](MediationHelper&, const sdk::MediationImpression& i) { Debug("impression data", i.Describe()); });

  auto& inter = r.interstitial;
  // Logging comes before the handler, so the report stands in the log ahead of anything the
  // handler writes.
  Hook(inter.ready, [](MediationHelper& h, const Info& info) {
    Debug("interstitial ready", info.Describe());
    h.OnInterstitialReady();
  });
  Hook(inter.loadFailed, [](MediationHelper&, const Error& e) { Debug("interstitial load failed", Text(e)); });
  Hook(inter.opened, [](MediationHelper& h, const Info& info) {
    Debug("interstitial opened", info.Describe());
    h.OnInterstitialOpened();
  });
  Hook(inter.showSucceeded, [](MediationHelper& h, const Info& info) {
    Debug("interstitial show succeeded", info.Describe());
    h.OnInterstitialShowSucceeded(info);
  });
  // The one hook here without a Debug call: the error goes straight to the handler and the ad info
  // is dropped.
  Hook(inter.showFailed, [](MediationHelper& h, const Error& e, const Info&) { h.OnInterstitialShowFailed(e); });
  Hook(inter.clicked, [](MediationHelper&, const Info& info) { Debug("interstitial clicked", info.Describe()); });
  Hook(inter.closed, [](MediationHelper& h, const Info& info) {
    Debug("interstitial closed", info.Describe());
    h.OnInterstitialClosed();
  });

  auto& video = r.rewarded;
  // Availability comes as two separate reports, and only this one reaches a handler; the loss of a
  // video is just logged.
  Hook(video.available, [](MediationHelper& h, const Info& info) {
    Debug("rewarded video available", info.Describe());
    h.OnRewardedAvailable();
  });
  Hook(video.unavailable, [](MediationHelper&) { Debug("rewarded video unavailable"); });
  Hook(video.opened, [](MediationHelper& h, const Info& info) {
    Debug("rewarded video opened", info.Describe());
    h.OnRewardedOpened();
  });
  Hook(video.started, [](MediationHelper&) { Debug("rewarded video started"); });
  Hook(video.ended, [](MediationHelper&) { Debug("rewarded video ended"); });
  // The handler is given the ad info alone. The placement's name and amount go no further than the
  // log line.
  Hook(video.rewarded, [](MediationHelper& h, const Placement& p, const Info& info) {
    Debug("rewarded video rewarded", Text(p) + " " + info.Describe());
    h.OnRewardedRewarded(info);
  });
  // Unlike a failed interstitial, this failure is logged with its ad info and goes no further.
  Hook(video.showFailed, [](MediationHelper&, const Error& e, const Info& info) {
    Debug("rewarded video show failed", Text(e) + " " + info.Describe());
  });
  Hook(video.clicked, [](MediationHelper&, const Placement& p, const Info& info) {
    Debug("rewarded video clicked", Text(p) + " " + info.Describe());
  });
  Hook(video.closed, [](MediationHelper&, const Info& info) { Debug("rewarded video closed", info.Describe()); });

  // Banner reports drive nothing in the helper; all six are only logged.
  auto& banner = r.banner;
  Hook(banner.loaded, [](MediationHelper&, const Info& info) { Debug("banner loaded", info.Describe()); });
  Hook(banner.loadFailed, [](MediationHelper&, const Error& e) { Debug("banner load failed", Text(e)); });
  Hook(banner.clicked, [](MediationHelper&, const Info& info) { Debug("banner clicked", info.Describe()); });
  Hook(banner.screenPresented,
       [](MediationHelper&, const Info& info) { Debug("banner screen presented", info.Describe()); });
  Hook(banner.screenDismissed,
       [](MediationHelper&, const Info& info) { Debug("banner screen dismissed", info.Describe()); });
  Hook(banner.leftApplication,
       [](MediationHelper&, const Info& info) { Debug("banner left application", info.Describe()); });
}

// Hooks the older report forms in the same way. Only the rewarded report calls into the helper, so
// the other state changes rest on SubscribeCurrent. Outside the offerwall, the log lines start
// with "legacy" to tell them from their current counterparts.
void MediationHelper::SubscribeLegacy(sdk::MediationSdk& mediation) {
  using Error = sdk::MediationError;
  using Placement = sdk::MediationPlacement;
  auto& legacy = mediation.Reports().legacy;

  auto& inter = legacy.interstitial;
  Hook(inter.ready, [](MediationHelper&) { Debug("legacy interstitial ready"); });
  Hook(inter.loadFailed, [](MediationHelper&, const Error& e) { Debug("legacy interstitial load failed", Text(e)); });
  Hook(inter.opened, [](MediationHelper&) { Debug("legacy interstitial opened"); });
  Hook(inter.showSucceeded, [](MediationHelper&) { Debug("legacy interstitial show succeeded"); });
  Hook(inter.showFailed, [](MediationHelper&, const Error& e) { Debug("legacy interstitial show failed", Text(e)); });
  Hook(inter.clicked, [](MediationHelper&) { Debug("legacy interstitial clicked"); });
  Hook(inter.closed, [](MediationHelper&) { Debug("legacy interstitial closed"); });

  auto& video = legacy.rewarded;
  Hook(video.availabilityChanged, [](MediationHelper&, bool available) {
    Debug("legacy rewarded video availability", available ? "true" : "false");
  });
  Hook(video.opened, [](MediationHelper&) { Debug("legacy rewarded video opened"); });
  Hook(video.started, [](MediationHelper&) { Debug("legacy rewarded video started"); });
  Hook(video.ended, [](MediationHelper&) { Debug("legacy rewarded video ended"); });
  // This report brings no ad info, which OnRewardedRewarded takes as its argument, so it has a
  // handler of its own.
  Hook(video.rewarded, [](MediationHelper& h, const Placement& p) {
    Debug("legacy rewarded video rewarded", Text(p));
    h.OnLegacyRewardedRewarded();
  });
  Hook(video.showFailed, [](MediationHelper&, const Error& e) { Debug("legacy rewarded video show failed", Text(e)); });
  Hook(video.clicked, [](MediationHelper&, const Placement& p) { Debug("legacy rewarded video clicked", Text(p)); });
  Hook(video.closed, [](MediationHelper&) { Debug("legacy rewarded video closed"); });

  auto& banner = legacy.banner;
  Hook(banner.loaded, [](MediationHelper&) { Debug("legacy banner loaded"); });
  Hook(banner.loadFailed, [](MediationHelper&, const Error& e) { Debug("legacy banner load failed", Text(e)); });
  Hook(banner.clicked, [](MediationHelper&) { Debug("legacy banner clicked"); });
  Hook(banner.screenPresented, [](MediationHelper&) { Debug("legacy banner screen presented"); });
  Hook(banner.screenDismissed, [](MediationHelper&) { Debug("legacy banner screen dismissed"); });
  Hook(banner.leftApplication, [](MediationHelper&) { Debug("legacy banner left application"); });

  // The offerwall is hooked in this group alone, so its lines need no "legacy" prefix.
  auto& wall = legacy.offerwall;
  Hook(wall.availabilityChanged,
       [](MediationHelper&, bool available) { Debug("offerwall availability", available ? "true" : "false"); });
  Hook(wall.opened, [](MediationHelper&) { Debug("offerwall opened"); });
  Hook(wall.showFailed, [](MediationHelper&, const Error& e) { Debug("offerwall show failed", Text(e)); });
  // 5 credits with a total of 20 read "offerwall credited 5 of 20"; no balance is changed here.
  Hook(wall.credited, [](MediationHelper&, int credits, int total) {
    Debug("offerwall credited", std::to_string(credits) + " of " + std::to_string(total));
  });
  Hook(wall.getCreditsFailed, [](MediationHelper&, const Error& e) { Debug("offerwall credits failed", Text(e)); });
  Hook(wall.closed, [](MediationHelper&) { Debug("offerwall closed"); });

  Hook(legacy.impressionSuccess,
       [](MediationHelper&, const sdk::MediationImpression& i) { Debug("legacy impression", i.Describe()); });
}
