/*
 * Plays the part of an ad mediation SDK by checking a few flags in each call and putting the
 * outcome on timeline_. Reports are emitted from timeline entries, so a caller returns before its
 * handlers hear the result; each outcome that has both forms goes to the current one first, then
 * to the legacy one. Init opens the formats, a load may fill one, and a show uses up the loaded
 * ad. Interstitials and rewarded videos share the single showing_ slot and the countdown and close
 * path, while the banner keeps its own flags and can be up at the same time.
 */
#include "platform/sdk/simulated_mediation_sdk.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace platform::sdk {
namespace {

MediationError Error(int code, const char* text) { return {code, text}; }

}  // namespace

// The seed comes from options_ because the parameter has already been moved from. This needs
// options_ to be declared before rng_, as members are initialised in declaration order.
SimulatedMediationSdk::SimulatedMediationSdk(Engine& engine, Options options)
    : options_(std::move(options)), timeline_(engine.GetTime()), rng_(options_.seed) {}

bool SimulatedMediationSdk::Fills(double rate) {
  // mt19937's output is fixed by the standard (the distributions are not), so
  // a seed gives the same fills with every standard library.
  const double draw = static_cast<double>(rng_() >> 8) / 16777216.0;
  // The draw keeps 24 bits, so it runs from 0 to 16777215/16777216 and stays below 1. A rate of 1
  // therefore always fills and a rate of 0 never does, since 0 < 0 is false. One number is drawn
  // whatever the rate, and all formats share the generator, so the order in which loads finish
  // decides which draw each one gets.
  return draw < std::clamp(rate, 0.0, 1.0);
}

// Callers test this before anything else and return on true, so a dropped call changes no state
// and sends no report, not even a failure.
bool SimulatedMediationSdk::DroppedWhileSilent(const char* call) const {
  if (!Silent()) return false;
  Log::Warn("mediation: silent; ", call, " does nothing");
  return true;
}

bool SimulatedMediationSdk::CanServe(MediationAdUnit unit) const {
  return initialised_ && (allUnits_ || units_.count(unit) > 0);
}

MediationAdInfo SimulatedMediationSdk::MakeInfo(MediationAdUnit unit, double revenue) {
  MediationAdInfo info;
  // Each call takes a new number, so the first info is "sim-auction-1" and the next
  // "sim-auction-2".
  info.auctionId = "sim-auction-" + std::to_string(++auctions_);
  info.adUnit = ToString(unit);
  info.adNetwork = options_.network;
  info.instanceName = options_.network + "_" + info.adUnit;
  info.instanceId = std::to_string(static_cast<int>(unit) + 1);
  info.country = options_.country;
  info.revenue = revenue;
  info.precision = "estimated";
  info.ab = "A";
  return info;
}

void SimulatedMediationSdk::SetConsent(bool consent) {
  consent_ = consent;
  Log::Info("mediation: consent ", consent ? "given" : "withheld");
}

void SimulatedMediationSdk::SetMetaData(const std::string& key, const std::string& value) {
  // A known key is changed in place, so there is one entry per key and the order of first use is
  // kept.
  auto it = std::find_if(metaData_.begin(), metaData_.end(), [&](const auto& kv) { return kv.first == key; });
  if (it != metaData_.end())
    it->second = value;
  else
    metaData_.emplace_back(key, value);
  Log::Info("mediation: meta data ", key, " = ", value);
}

std::optional<std::string> SimulatedMediationSdk::MetaData(const std::string& key) const {
  for (const auto& [k, v] : metaData_)
    if (k == key) return v;
  return std::nullopt;
}

void SimulatedMediationSdk::ValidateIntegration() {
  // Says only whether a key is set, without writing the key itself to the log. Consent has three
  // states here, since it may not have been set at all.
  Log::Info("mediation: integration check: simulated backend, app key ", appKey_.empty() ? "not set yet" : "set",
            ", consent ", consent_ ? (*consent_ ? "given" : "withheld") : "not set");
}

void SimulatedMediationSdk::Init(const std::string& appKey) { Init(appKey, {}); }

// May be called again: the first key stays and the new formats are added to the earlier ones. An
// empty list opens every format, and a later call with a list does not narrow that again.
void SimulatedMediationSdk::Init(const std::string& appKey, const std::vector<MediationAdUnit>& adUnits) {
  if (appKey.empty()) {
    Log::Error("mediation: Init without an application key; no ads will load");
    return;
  }
  if (initialised_ && appKey != appKey_)
    Log::Warn("mediation: Init again with a different application key; keeping the first");
  if (!initialised_) appKey_ = appKey;
  if (adUnits.empty())
    allUnits_ = true;
  else
    units_.insert(adUnits.begin(), adUnits.end());
  // Loads are served from this point on, even though the completion report comes only after
  // initSeconds. That report is scheduled once, however often Init is called.
  initialised_ = true;
  if (!initReported_) {
    initReported_ = true;
    timeline_.After(options_.initSeconds, [this] { reports_.initializationCompleted.Emit(); });
  }
}

void SimulatedMediationSdk::SetBannerAdaptive(BannerSize size, bool adaptive) {
  if (adaptive)
    adaptive_.insert(size);
  else
    adaptive_.erase(size);
}

void SimulatedMediationSdk::OnApplicationPause(bool paused) {
  paused_ = paused;
  Log::Info("mediation: app ", paused ? "paused" : "resumed");
}

// --- interstitial ---------------------------------------------------------

void SimulatedMediationSdk::LoadInterstitial() {
  if (DroppedWhileSilent("LoadInterstitial")) return;
  if (interstitialLoading_) return;  // one request in flight is enough
  if (!CanServe(MediationAdUnit::Interstitial)) {
    // A refused load does not set the loading flag, so each refused call gets its own failure
    // report.
    timeline_.After(0, [this] {
      const auto e = Error(MediationError::kNotInitialised, "interstitial: SDK not initialised for this format");
      reports_.interstitial.loadFailed.Emit(e);
      reports_.legacy.interstitial.loadFailed.Emit(e);
    });
    return;
  }
  // An ad that is already held makes the call a quiet no-op, with no second ready report.
  if (interstitialReady_) return;
  interstitialLoading_ = true;
  timeline_.After(options_.interstitialLoadSeconds, [this] {
    // Cleared before the reports so that a handler can ask for the next load from inside
    // loadFailed; otherwise that request would be taken for a duplicate and ignored.
    interstitialLoading_ = false;
    if (Fills(options_.interstitialFillRate)) {
      // Set before the report, so a handler may show the ad straight from the ready report.
      interstitialReady_ = true;
      const auto info = MakeInfo(MediationAdUnit::Interstitial, options_.interstitialRevenue);
      reports_.interstitial.ready.Emit(info);
      reports_.legacy.interstitial.ready.Emit();
    } else {
      const auto e = Error(MediationError::kNoFill, "interstitial: no fill");
      reports_.interstitial.loadFailed.Emit(e);
      reports_.legacy.interstitial.loadFailed.Emit(e);
    }
  });
}

void SimulatedMediationSdk::ShowInterstitial(const std::string& placement) {
  if (DroppedWhileSilent("ShowInterstitial")) return;
  std::optional<MediationError> refusal;
  // The first reason that matches is the one reported: with another ad on screen and none ready,
  // the error is kAlreadyShowing.
  if (!CanServe(MediationAdUnit::Interstitial))
    refusal = Error(MediationError::kNotInitialised, "interstitial: SDK not initialised for this format");
  else if (showing_)
    refusal = Error(MediationError::kAlreadyShowing, "interstitial: another ad is on screen");
  else if (!interstitialReady_)
    refusal = Error(MediationError::kNotReady, "interstitial: none ready");
  if (refusal) {
    // The error is copied into the entry because refusal is gone when it runs. A refused show
    // carries an empty ad info and leaves a loaded ad ready for a later try.
    timeline_.After(0, [this, e = *refusal] {
      reports_.interstitial.showFailed.Emit(e, MediationAdInfo{});
      reports_.legacy.interstitial.showFailed.Emit(e);
    });
    return;
  }
  // The ad is used up when the show is accepted, so the next one can be loaded while this one is
  // still on screen.
  interstitialReady_ = false;
  Showing s{Format::Interstitial, placement.empty() ? "default" : placement,
            MakeInfo(MediationAdUnit::Interstitial, options_.interstitialRevenue)};
  // The countdown starts with the show call, not with the opened report. Its id must be in s
  // before s is copied to showing_, since Close cancels the countdown by it.
  s.countdown = timeline_.After(options_.interstitialSeconds, [this] { CountdownOver(); });
  showing_ = s;
  // Info and placement are copied, so these reports do not depend on showing_ still holding this
  // ad.
  timeline_.After(0, [this, info = s.info, where = s.placement] {
    reports_.interstitial.opened.Emit(info);
    reports_.legacy.interstitial.opened.Emit();
    reports_.interstitial.showSucceeded.Emit(info);
    reports_.legacy.interstitial.showSucceeded.Emit();
    ReportImpression(info, where);
  });
}

// --- rewarded video -------------------------------------------------------

void SimulatedMediationSdk::LoadRewardedVideo() {
  if (DroppedWhileSilent("LoadRewardedVideo")) return;
  if (rewardedLoading_) return;
  if (!CanServe(MediationAdUnit::RewardedVideo)) {
    // The rewarded format has no load error: a format that was not initialised and a load without
    // a fill both come out as unavailable.
    timeline_.After(0, [this] {
      reports_.rewarded.unavailable.Emit();
      reports_.legacy.rewarded.availabilityChanged.Emit(false);
    });
    return;
  }
  if (rewardedAvailable_) return;
  rewardedLoading_ = true;
  timeline_.After(options_.rewardedLoadSeconds, [this] {
    // As with the interstitial, the flags change before the reports, so a handler may load again
    // or show the video at once.
    rewardedLoading_ = false;
    if (Fills(options_.rewardedFillRate)) {
      rewardedAvailable_ = true;
      reports_.rewarded.available.Emit(MakeInfo(MediationAdUnit::RewardedVideo, options_.rewardedRevenue));
      reports_.legacy.rewarded.availabilityChanged.Emit(true);
    } else {
      reports_.rewarded.unavailable.Emit();
      reports_.legacy.rewarded.availabilityChanged.Emit(false);
    }
  });
}

void SimulatedMediationSdk::ShowRewardedVideo(const std::string& placement) {
  if (DroppedWhileSilent("ShowRewardedVideo")) return;
  std::optional<MediationError> refusal;
  // Both full-screen formats test the same slot, so a rewarded video is refused while an
  // interstitial is up, and the other way round.
  if (!CanServe(MediationAdUnit::RewardedVideo))
    refusal = Error(MediationError::kNotInitialised, "rewarded video: SDK not initialised for this format");
  else if (showing_)
    refusal = Error(MediationError::kAlreadyShowing, "rewarded video: another ad is on screen");
  else if (!rewardedAvailable_)
    refusal = Error(MediationError::kNotReady, "rewarded video: none available");
  if (refusal) {
    timeline_.After(0, [this, e = *refusal] {
      reports_.rewarded.showFailed.Emit(e, MediationAdInfo{});
      reports_.legacy.rewarded.showFailed.Emit(e);
    });
    return;
  }
  rewardedAvailable_ = false;
  Showing s{Format::Rewarded, placement.empty() ? "default" : placement,
            MakeInfo(MediationAdUnit::RewardedVideo, options_.rewardedRevenue)};
  // When this runs out the player has earned the reward; CountdownOver reports it before any
  // close.
  s.countdown = timeline_.After(options_.rewardedSeconds, [this] { CountdownOver(); });
  showing_ = s;
  timeline_.After(0, [this, info = s.info, where = s.placement] {
    reports_.rewarded.opened.Emit(info);
    reports_.legacy.rewarded.opened.Emit();
    // The shown video is used up; the legacy form says so, the current form
    // keeps "unavailable" for loads that found nothing.
    reports_.legacy.rewarded.availabilityChanged.Emit(false);
    reports_.rewarded.started.Emit();
    reports_.legacy.rewarded.started.Emit();
    ReportImpression(info, where);
  });
}

// --- full-screen placeholder ----------------------------------------------

void SimulatedMediationSdk::ReportImpression(const MediationAdInfo& info, const std::string& placement) {
  MediationImpression imp;
  imp.auctionId = info.auctionId;
  imp.adUnit = info.adUnit;
  imp.adNetwork = info.adNetwork;
  imp.instanceName = info.instanceName;
  imp.instanceId = info.instanceId;
  imp.placement = placement;
  imp.country = info.country;
  imp.revenue = info.revenue;
  imp.precision = info.precision;
  // The running total covers all formats and already includes this impression: revenues of 0.01
  // and then 0.002 report lifetime values of 0.01 and 0.012. An ad without a revenue adds 0.
  lifetimeRevenue_ += info.revenue.value_or(0);
  imp.lifetimeRevenue = lifetimeRevenue_;
  imp.ab = info.ab;
  reports_.impressionDataReady.Emit(imp);
  reports_.legacy.impressionSuccess.Emit(imp);
}

void SimulatedMediationSdk::CountdownOver() {
  if (!showing_) return;
  // Set before the reports, so a handler for the end of the video or the reward can already close
  // the ad through PressClose.
  showing_->countdownOver = true;
  if (showing_->format == Format::Rewarded) {
    // Placement and info are copied first because a handler that closes the ad empties showing_
    // while the remaining reports still need them.
    const MediationPlacement placement{showing_->placement, options_.rewardName, options_.rewardAmount};
    const MediationAdInfo info = showing_->info;
    reports_.rewarded.ended.Emit();
    reports_.legacy.rewarded.ended.Emit();
    reports_.rewarded.rewarded.Emit(placement, info);
    reports_.legacy.rewarded.rewarded.Emit(placement);
  }
  // A handler may have pressed close already.
  if (showing_ && options_.autoClose) Close();
}

// Does not ask whether the countdown is over; PressClose makes that check for the player.
void SimulatedMediationSdk::Close() {
  if (!showing_ || showing_->closing) return;
  showing_->closing = true;
  // Off the screen now, so a second press does nothing; the report comes next frame.
  const Showing s = *showing_;
  // Emptying the slot here also lets another ad be shown before the closed report of this one has
  // gone out.
  showing_.reset();
  // After an early close the countdown would otherwise still run, and would then act on whichever
  // ad is in showing_ by that time. When it has already run, Cancel finds nothing and does no
  // harm.
  timeline_.Cancel(s.countdown);
  timeline_.After(0, [this, s] {
    if (s.format == Format::Interstitial) {
      reports_.interstitial.closed.Emit(s.info);
      reports_.legacy.interstitial.closed.Emit();
    } else {
      reports_.rewarded.closed.Emit(s.info);
      reports_.legacy.rewarded.closed.Emit();
    }
  });
}

std::optional<FullScreenAdState> SimulatedMediationSdk::FullScreenAd() const {
  if (!showing_) return std::nullopt;
  FullScreenAdState state;
  state.format = showing_->format == Format::Interstitial ? "interstitial" : "rewarded_video";
  state.placement = showing_->placement;
  // SecondsLeft would also give 0 for an entry that has run; the flag decides because the
  // countdown may be due by the clock while its entry still waits for a Pump.
  state.secondsLeft = showing_->countdownOver ? 0 : timeline_.SecondsLeft(showing_->countdown);
  state.closeAvailable = showing_->countdownOver;
  return state;
}

bool SimulatedMediationSdk::PressClose() {
  if (!showing_ || !showing_->countdownOver) return false;
  Close();
  return true;
}

// A press neither closes the ad nor stops its countdown, and every press gives one click report.
// The copy keeps the report right even if the ad is closed before the entry runs.
bool SimulatedMediationSdk::PressAd() {
  if (!showing_) return false;
  const Showing s = *showing_;
  timeline_.After(0, [this, s] {
    if (s.format == Format::Interstitial) {
      reports_.interstitial.clicked.Emit(s.info);
      reports_.legacy.interstitial.clicked.Emit();
    } else {
      const MediationPlacement placement{s.placement, options_.rewardName, options_.rewardAmount};
      reports_.rewarded.clicked.Emit(placement, s.info);
      reports_.legacy.rewarded.clicked.Emit(placement);
    }
  });
  return true;
}

// --- banner ---------------------------------------------------------------

void SimulatedMediationSdk::LoadBanner(BannerSize size, BannerPosition position) {
  if (DroppedWhileSilent("LoadBanner")) return;
  if (bannerLoading_) return;
  // Stored before the outcome is known, so Banner() gives the size and place of the latest
  // accepted request even if its load fails. A call made during a load returns earlier and changes
  // neither.
  bannerSize_ = size;
  bannerPosition_ = position;
  if (!CanServe(MediationAdUnit::Banner)) {
    timeline_.After(0, [this] {
      const auto e = Error(MediationError::kNotInitialised, "banner: SDK not initialised for this format");
      reports_.banner.loadFailed.Emit(e);
      reports_.legacy.banner.loadFailed.Emit(e);
    });
    return;
  }
  // Unlike the full-screen formats, a banner that is already loaded does not stop a new load. It
  // stays up meanwhile, is replaced on a fill, and is kept when nothing fills.
  bannerLoading_ = true;
  timeline_.After(options_.bannerLoadSeconds, [this, generation = bannerGeneration_] {
    bannerLoading_ = false;
    if (generation != bannerGeneration_) return;  // destroyed while loading
    if (Fills(options_.bannerFillRate)) {
      bannerLoaded_ = true;
      // Each filled load is a new banner and may count an impression of its own.
      bannerImpressionSent_ = false;
      bannerInfo_ = MakeInfo(MediationAdUnit::Banner, options_.bannerRevenue);
      reports_.banner.loaded.Emit(bannerInfo_);
      reports_.legacy.banner.loaded.Emit();
      // Comes after the loaded reports, so a handler that hides the banner in them holds the
      // impression back.
      BannerImpressionIfVisible();
    } else {
      const auto e = Error(MediationError::kNoFill, "banner: no fill");
      reports_.banner.loadFailed.Emit(e);
      reports_.legacy.banner.loadFailed.Emit(e);
    }
  });
}

void SimulatedMediationSdk::BannerImpressionIfVisible() {
  // A loaded banner counts one impression, when it is first on screen.
  if (!bannerLoaded_ || bannerHidden_ || bannerImpressionSent_) return;
  // Set before the report, so a handler that leads back here cannot count the same banner twice.
  bannerImpressionSent_ = true;
  ReportImpression(bannerInfo_, "default");
}

void SimulatedMediationSdk::DisplayBanner() {
  // Takes effect even with no banner loaded: one that loads later is then visible at once.
  bannerHidden_ = false;
  // Several calls before the next Pump may queue several entries; the first one reports and the
  // others find the impression already sent.
  if (bannerLoaded_ && !bannerImpressionSent_) timeline_.After(0, [this] { BannerImpressionIfVisible(); });
}

// The banner stays loaded, so DisplayBanner brings it back without a new load. An impression that
// has not been sent yet waits until then.
void SimulatedMediationSdk::HideBanner() { bannerHidden_ = true; }

void SimulatedMediationSdk::DestroyBanner() {
  bannerLoaded_ = false;
  bannerLoading_ = false;
  // Marks a load in flight as outdated. One started at generation 0 finds 1 when its time comes
  // and ends without a draw or a report.
  ++bannerGeneration_;
}

BannerState SimulatedMediationSdk::Banner() const {
  BannerState state;
  state.loaded = bannerLoaded_;
  state.visible = bannerLoaded_ && !bannerHidden_;
  state.position = bannerPosition_;
  state.size = bannerSize_;
  // Looked up on each read, so SetBannerAdaptive also affects a banner that is already loaded.
  state.adaptive = adaptive_.count(bannerSize_) > 0;
  return state;
}

bool SimulatedMediationSdk::PressBanner() {
  if (!bannerLoaded_ || bannerHidden_) return false;
  // The info is copied, so the click is reported for the banner that was pressed even if another
  // one replaces it first. A press counts as leaving the app, hence the second pair of reports.
  timeline_.After(0, [this, info = bannerInfo_] {
    reports_.banner.clicked.Emit(info);
    reports_.legacy.banner.clicked.Emit();
    reports_.banner.leftApplication.Emit(info);
    reports_.legacy.banner.leftApplication.Emit();
  });
  return true;
}

}  // namespace platform::sdk
