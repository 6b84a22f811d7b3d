/*
 * Answers ad requests from a random draw and canned content, and keeps track of the one app-open
 * ad on screen. Loads, shows, presses and registrations put their reports on the timeline in Core,
 * and Pump delivers them from there. The SDK object owns Core; ads, loaders and timeline entries
 * refer to it weakly and check that it still exists. Loads are refused until the entry queued by
 * Initialize has run. An app-open ad then moves through Core's showing and countdown fields from
 * Show to Close, while a native ad reports its impression once the game registers an object for
 * it.
 */
#include "platform/sdk/simulated_mobile_ads_sdk.h"

#include <algorithm>
#include <random>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/sdk/report_timeline.h"

namespace platform::sdk {

// Declared ahead so that Core can hold a shared pointer to the ad on screen before the class is
// defined.
class SimAppOpenAd;

struct SimulatedMobileAdsSdk::Core {
  // The generator is seeded from the options member, not the moved-from parameter, so options must
  // stay declared before rng.
  Core(Engine& engine, Options o) : options(std::move(o)), timeline(engine.GetTime()), rng(options.seed) {}

  // Dropping the low 8 of 32 bits leaves 24, and dividing by 2^24 gives a draw from 0 up to but
  // not including 1. The largest output, 4294967295, becomes 16777215 / 16777216, so a rate of 1
  // fills every time and a rate of 0 never does. Each call uses up one number of the seeded
  // sequence, so an added or removed call shifts the fills that follow.
  bool Fills(double rate) {
    // mt19937's output is fixed by the standard (the distributions are not).
    const double draw = static_cast<double>(rng() >> 8) / 16777216.0;
    return draw < std::clamp(rate, 0.0, 1.0);
  }
  // The counter is raised before use, so the first response is sim-response-1; app-open and native
  // ads share the numbering.
  ResponseInfo MakeResponse(const std::string& adUnitId) {
    ResponseInfo info;
    info.responseId = "sim-response-" + std::to_string(++responses);
    info.mediationAdapterClassName = "sim_adapter";
    ResponseInfo::Adapter adapter;
    adapter.adSourceId = options.adSourceId;
    adapter.adSourceName = options.adSourceName;
    adapter.adSourceInstanceId = options.adSourceId + "-" + adUnitId;
    adapter.adSourceInstanceName = options.adSourceName + " " + adUnitId;
    adapter.adapterClassName = "sim_adapter";
    info.loadedAdapter = adapter;
    return info;
  }
  // Amounts are in millionths of the currency unit: the default app-open value of 15000 is 0.015
  // USD.
  AdValue Value(int64_t micros) const { return {micros, options.currency, options.precision}; }
  // A request before the start is refused: logged, counted, and answered
  // with kNotStarted like any failed request.
  bool RefusedBeforeStart(const char* what, const std::string& adUnitId) {
    if (started) return false;
    ++requestsBeforeStart;
    Log::Warn("mobile ads: ", what, " request for '", adUnitId,
              "' before the SDK was started (no consent yet?); refused");
    return true;
  }

  Options options;
  ReportTimeline timeline;
  std::mt19937 rng;
  uint64_t responses = 0;
  // Shared by the loaders of this SDK, so content rotates across ad units rather than starting
  // again for each one.
  size_t nextContent = 0;
  bool started = false;
  size_t requestsBeforeStart = 0;

  // The app-open ad on screen; held here so its reports reach the game even
  // if the game has let go of it.
  std::shared_ptr<SimAppOpenAd> showing;
  // Refers to the current ad's countdown entry, used to read the time left and to cancel it;
  // meaningful only while showing is set.
  ReportTimeline::EntryId countdown = 0;
  bool countdownOver = false;
};

using Core = SimulatedMobileAdsSdk::Core;

namespace {

AdError MakeError(int code, std::string message) { return {code, std::move(message), "sim.mobileads"}; }
AdError NotStarted() { return MakeError(AdError::kNotStarted, "the SDK has not been started"); }

}  // namespace

// --- app-open ad ----------------------------------------------------------

class SimAppOpenAd final : public AppOpenAd, public std::enable_shared_from_this<SimAppOpenAd> {
 public:
  SimAppOpenAd(std::weak_ptr<Core> core, ResponseInfo info) : core_(std::move(core)), info_(std::move(info)) {}

  // The checks run in order, so an ad that is itself on screen is refused as already shown, not
  // because another ad is showing.
  void Show() override {
    auto core = core_.lock();
    if (!core) {
      Log::Warn("mobile ads: Show on an app-open ad whose SDK is gone; ignored");
      return;
    }
    std::optional<AdError> refusal;
    if (destroyed_)
      refusal = MakeError(AdError::kDestroyed, "the ad was destroyed");
    else if (shown_)
      refusal = MakeError(AdError::kAlreadyShown, "the ad was already shown");
    else if (core->showing)
      refusal = MakeError(AdError::kAnotherAdShowing, "another app-open ad is on screen");
    auto self = shared_from_this();
    if (refusal) {
      core->timeline.After(0, [self, e = *refusal] {
        if (!self->destroyed_) self->reports_.failedToShow.Emit(e);
      });
      return;
    }
    // Set only once the refusals are passed: an ad turned away because another was on screen can
    // be shown later.
    shown_ = true;
    core->showing = self;
    core->countdownOver = false;
    // The timeline is a member of Core, so an entry holding a shared pointer to Core would make
    // Core keep itself alive.
    std::weak_ptr<Core> weak = core_;
    core->countdown = core->timeline.After(core->options.appOpenSeconds, [weak] {
      auto c = weak.lock();
      if (!c || !c->showing) return;
      c->countdownOver = true;
      if (c->options.autoClose) Close(*c);
    });
    const AdValue value = core->Value(core->options.appOpenValueMicros);
    // One entry sends all three reports, which fixes their order: opened, impression, paid. The
    // value is worked out beforehand, so the entry needs only the ad.
    core->timeline.After(0, [self, value] {
      self->reports_.opened.Emit();
      self->reports_.impression.Emit();
      self->reports_.paid.Emit(value);
    });
  }

  // Only sets a flag. An ad on screen stays there until it is closed, and its dismissal is still
  // reported, but clicks no longer are.
  void Destroy() override { destroyed_ = true; }
  bool IsDestroyed() const override { return destroyed_; }
  ResponseInfo GetResponseInfo() const override { return info_; }

  void EmitClicked() {
    if (!destroyed_) reports_.clicked.Emit();
  }
  void EmitDismissed() { reports_.dismissed.Emit(); }

  // Reached from the countdown with autoClose and from PressClose. The screen is freed before the
  // dismissal is reported, so a handler of that report can show the next ad. The entry holds the
  // ad, which may have no other owner by then.
  static void Close(Core& core) {
    if (!core.showing) return;
    std::shared_ptr<SimAppOpenAd> ad = std::move(core.showing);
    core.showing.reset();
    core.timeline.Cancel(core.countdown);
    core.timeline.After(0, [ad] { ad->EmitDismissed(); });
  }

 private:
  std::weak_ptr<Core> core_;
  ResponseInfo info_;
  bool shown_ = false;
  bool destroyed_ = false;
};

// --- native ads -----------------------------------------------------------

namespace {

class SimNativeAd final : public NativeAd, public std::enable_shared_from_this<SimNativeAd> {
 public:
  SimNativeAd(std::weak_ptr<Core> core, SimulatedMobileAdsSdk::NativeContent content, std::string adChoices,
              ResponseInfo info, AdValue value)
      : core_(std::move(core)),
        content_(std::move(content)),
        adChoices_(std::move(adChoices)),
        info_(std::move(info)),
        value_(std::move(value)) {}

  NativeAdImage GetIconTexture() const override { return {content_.icon, 0, 0, {}}; }
  NativeAdImage GetAdChoicesLogoTexture() const override { return {adChoices_, 0, 0, {}}; }
  std::string GetHeadlineText() const override { return content_.headline; }
  std::string GetBodyText() const override { return content_.body; }
  std::string GetCallToActionText() const override { return content_.callToAction; }
  std::string GetAdvertiserText() const override { return content_.advertiser; }

  bool RegisterIconImageGameObject(Handle<GameObject> o) override { return Register("icon", o); }
  bool RegisterAdChoicesLogoGameObject(Handle<GameObject> o) override { return Register("ad_choices", o); }
  bool RegisterAdvertiserTextGameObject(Handle<GameObject> o) override { return Register("advertiser", o); }
  bool RegisterCallToActionGameObject(Handle<GameObject> o) override { return Register("call_to_action", o); }

  ResponseInfo GetResponseInfo() const override { return info_; }
  void Destroy() override { destroyed_ = true; }

 private:
  // Fails for a destroyed ad, a null object, or an object already registered as another asset.
  // Registering an asset again replaces its object: with A as icon, A is refused as advertiser,
  // but once B becomes the icon, A is accepted. The first success also queues the impression and
  // paid reports, once per ad.
  bool Register(const std::string& asset, Handle<GameObject> object) {
    if (destroyed_ || !object) return false;
    for (const auto& [name, registered] : assets_)
      if (registered == object && name != asset) return false;  // one object, one asset
    auto it = std::find_if(assets_.begin(), assets_.end(), [&](const auto& a) { return a.first == asset; });
    if (it != assets_.end())
      it->second = object;
    else
      assets_.emplace_back(asset, object);
    if (!impressionSent_) {
      impressionSent_ = true;
      if (auto core = core_.lock()) {
        core->timeline.After(0, [self = shared_from_this()] {
          // Checked at delivery, so an ad destroyed after registration but before the pump reports
          // neither impression nor revenue.
          if (self->destroyed_) return;
          self->reports_.impression.Emit();
          self->reports_.paid.Emit(self->value_);
        });
      }
    }
    return true;
  }

  std::weak_ptr<Core> core_;
  SimulatedMobileAdsSdk::NativeContent content_;
  std::string adChoices_;
  ResponseInfo info_;
  AdValue value_;
  // Asset name and object, with at most one entry per asset.
  std::vector<std::pair<std::string, Handle<GameObject>>> assets_;
  bool impressionSent_ = false;
  bool destroyed_ = false;
};

class SimNativeAdLoader final : public NativeAdLoader, public std::enable_shared_from_this<SimNativeAdLoader> {
 public:
  SimNativeAdLoader(std::weak_ptr<Core> core, std::string adUnitId)
      : core_(std::move(core)), adUnitId_(std::move(adUnitId)) {}

  const std::string& AdUnitId() const override { return adUnitId_; }

  // Each call queues its own answer. The outcome is decided when the entry runs, not when the load
  // is requested, so random numbers are used in delivery order. An empty ad-unit id fails before
  // the draw and uses none.
  void LoadAd(const AdRequest& /*request*/) override {
    auto core = core_.lock();
    if (!core) {
      Log::Warn("mobile ads: native load for ", adUnitId_, " after the SDK is gone; ignored");
      return;
    }
    // The lambda keeps the loader alive until its report is out.
    auto self = shared_from_this();
    if (core->RefusedBeforeStart("native", adUnitId_)) {
      core->timeline.After(0, [self] { self->reports_.failedToLoad.Emit(NotStarted()); });
      return;
    }
    std::weak_ptr<Core> weak = core_;
    core->timeline.After(core->options.nativeLoadSeconds, [self, weak] {
      auto c = weak.lock();
      if (!c) return;
      if (self->adUnitId_.empty()) {
        self->reports_.failedToLoad.Emit(MakeError(AdError::kInvalidRequest, "empty ad-unit id"));
        return;
      }
      // The option is a failure rate, so it is turned round: 0.1 becomes a fill rate of 0.9.
      if (!c->Fills(1.0 - c->options.nativeFailureRate)) {
        self->reports_.failedToLoad.Emit(MakeError(AdError::kNoFill, "no native ad to show"));
        return;
      }
      // The content is copied out of the options, so the ad can own it. With three entries,
      // successive fills take 0, 1, 2, then 0 again; failed loads do not advance the rotation.
      const auto& list = c->options.nativeContent;
      SimulatedMobileAdsSdk::NativeContent content =
          list.empty()
              ? SimulatedMobileAdsSdk::NativeContent{"ad_icon", "Fizzmug", "A fresh drink every day", "Play", "Fizzmug"}
              : list[c->nextContent++ % list.size()];
      std::shared_ptr<NativeAd> ad =
          std::make_shared<SimNativeAd>(weak, std::move(content), c->options.adChoicesIcon,
                                        c->MakeResponse(self->adUnitId_), c->Value(c->options.nativeValueMicros));
      self->reports_.nativeAdLoaded.Emit(ad);
    });
  }

 private:
  std::weak_ptr<Core> core_;
  std::string adUnitId_;
};

}  // namespace

// --- the SDK --------------------------------------------------------------

SimulatedMobileAdsSdk::SimulatedMobileAdsSdk(Engine& engine, Options options)
    : core_(std::make_shared<Core>(engine, std::move(options))) {}

SimulatedMobileAdsSdk::~SimulatedMobileAdsSdk() {
  // Pending deliveries hold ads and loaders that point back here; drop them first.
  core_->timeline.CancelAll();
  // An ad still on screen is let go without a dismissed report.
  core_->showing.reset();
}

std::string SimulatedMobileAdsSdk::Name() const { return core_->options.name; }

// The started flag changes only when the delay is over. With the default 0.3 seconds, a load
// requested at 0.1 is still refused.
void SimulatedMobileAdsSdk::Initialize(InitDone done) {
  std::weak_ptr<Core> weak = core_;
  core_->timeline.After(core_->options.initSeconds, [weak, done = std::move(done)] {
    if (auto c = weak.lock()) c->started = true;  // before `done`: it may ask for the first ad
    MobileAdsInitStatus status;
    status.adapters["sim_adapter"] = true;
    if (done) done(status);
  });
}

bool SimulatedMobileAdsSdk::Started() const { return core_->started; }

size_t SimulatedMobileAdsSdk::RequestsBeforeStart() const { return core_->requestsBeforeStart; }

// The callback gets either an ad and no error, or a null ad and an error. Without a callback the
// load ends before the draw, so it does not affect later fills.
void SimulatedMobileAdsSdk::LoadAppOpenAd(const std::string& adUnitId, const AdRequest& /*request*/,
                                          AppOpenLoaded done) {
  if (core_->RefusedBeforeStart("app-open", adUnitId)) {
    core_->timeline.After(0, [done = std::move(done)] {
      if (done) done(nullptr, NotStarted());
    });
    return;
  }
  std::weak_ptr<Core> weak = core_;
  core_->timeline.After(core_->options.appOpenLoadSeconds, [weak, adUnitId, done = std::move(done)] {
    auto c = weak.lock();
    if (!c || !done) return;
    if (adUnitId.empty()) {
      done(nullptr, MakeError(AdError::kInvalidRequest, "empty ad-unit id"));
      return;
    }
    if (!c->Fills(c->options.appOpenFillRate)) {
      done(nullptr, MakeError(AdError::kNoFill, "no app-open ad to show"));
      return;
    }
    done(std::make_shared<SimAppOpenAd>(weak, c->MakeResponse(adUnitId)), std::nullopt);
  });
}

// Works before the start as well; the refusal comes from the loader's LoadAd.
std::shared_ptr<NativeAdLoader> SimulatedMobileAdsSdk::CreateNativeAdLoader(const std::string& adUnitId) {
  return std::make_shared<SimNativeAdLoader>(core_, adUnitId);
}

void SimulatedMobileAdsSdk::Pump() {
  // An ad's handler may release the last game reference to the SDK's own
  // objects; keep the core alive for the whole pump.
  std::shared_ptr<Core> keep = core_;
  keep->timeline.Pump();
}

std::optional<FullScreenAdState> SimulatedMobileAdsSdk::FullScreenAd() const {
  if (!core_->showing) return std::nullopt;
  FullScreenAdState state;
  state.format = "app_open";
  // Once the countdown has run out its entry has already fired, so the flag supplies the zero
  // instead of the timeline.
  state.secondsLeft = core_->countdownOver ? 0 : core_->timeline.SecondsLeft(core_->countdown);
  state.closeAvailable = core_->countdownOver;
  return state;
}

// Returns true only with autoClose off, since otherwise the ad closes in the same step that ends
// the countdown. With the default 5 seconds, a press at 3 returns false and changes nothing.
bool SimulatedMobileAdsSdk::PressClose() {
  if (!core_->showing || !core_->countdownOver) return false;
  SimAppOpenAd::Close(*core_);
  return true;
}

// The ad stays on screen and its countdown goes on. The entry holds the ad, so the click can still
// be reported if the ad closes before delivery.
bool SimulatedMobileAdsSdk::PressAd() {
  if (!core_->showing) return false;
  core_->timeline.After(0, [ad = core_->showing] { ad->EmitClicked(); });
  return true;
}

}  // namespace platform::sdk
