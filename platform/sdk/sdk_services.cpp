/*
 * Holds an engine's SDK backends and hands them out through their interfaces. Each accessor builds
 * a simulated backend on first use and returns the same object while it stays installed. The frame
 * pump and the calls that show or press ads and forms use only backends that already exist, so
 * asking what is on screen builds nothing. Those presentation calls find the simulated features by
 * dynamic_cast, and a backend without them counts as showing nothing.
 */
#include "platform/sdk/sdk_services.h"

#include "platform/core/engine.h"
#include "platform/sdk/placeholder_ad_surface.h"
#include "platform/sdk/sdk_setting_keys.h"
#include "platform/sdk/sdk_settings.h"
#include "platform/sdk/simulated_attribution.h"
#include "platform/sdk/simulated_social_sdk.h"
#include "platform/settings/settings.h"

namespace platform::sdk {

// The engine takes ownership of the new system, and later calls find that one instead of adding a
// second.
SdkServices& SdkServices::Of(Engine& engine) {
  if (auto* existing = engine.GetSystem<SdkServices>()) return *existing;
  return *engine.AddSystem(std::make_unique<SdkServices>(engine));
}

SdkServices& SdkServices::Current() { return Of(Engine::Current()); }

// Defaults are registered here so that they are in place before an accessor reads its options from
// the settings.
SdkServices::SdkServices(Engine& engine) : engine_(engine) { RegisterSdkDefaults(Settings::Of(engine)); }

// The analytics backend joins its worker threads here, before the engine's
// other services go.
SdkServices::~SdkServices() = default;

// The options are worked out from the settings and headless_ only when the backend is built;
// changing either afterwards does not rebuild it.
MediationSdk& SdkServices::Mediation() {
  if (!mediation_)
    mediation_ =
        std::make_unique<SimulatedMediationSdk>(engine_, MediationOptionsFrom(Settings::Of(engine_), headless_));
  return *mediation_;
}

MobileAdsSdk& SdkServices::MobileAds() {
  if (!mobileAds_)
    mobileAds_ =
        std::make_unique<SimulatedMobileAdsSdk>(engine_, MobileAdsOptionsFrom(Settings::Of(engine_), headless_));
  return *mobileAds_;
}

ConsentService& SdkServices::Consent() {
  if (!consent_)
    consent_ = std::make_unique<SimulatedConsentService>(engine_, ConsentOptionsFrom(Settings::Of(engine_), headless_));
  return *consent_;
}

// Unlike the ad and consent backends, this one gets options that do not depend on headless_.
AnalyticsService& SdkServices::Analytics() {
  if (!analytics_)
    analytics_ = std::make_unique<SimulatedAnalytics>(engine_, AnalyticsOptionsFrom(Settings::Of(engine_)));
  return *analytics_;
}

RemoteConfigService& SdkServices::RemoteConfig() {
  if (!remoteConfig_)
    remoteConfig_ = std::make_unique<SimulatedRemoteConfig>(engine_, RemoteConfigOptionsFrom(Settings::Of(engine_)));
  return *remoteConfig_;
}

AttributionService& SdkServices::Attribution() {
  if (!attribution_) {
    const Settings& s = Settings::Of(engine_);
    // Set up in a local and stored only once started: if a step throws, attribution_ stays empty
    // and the next call begins again.
    auto service = std::make_unique<SimulatedAttribution>(engine_);
    service->SetIsDebug(s.GetBool("sdk.attribution.debug", false));
    service->InitSdk(s.GetString(setting_keys::kAttributionDevKey), s.GetString(setting_keys::kAttributionAppId));
    service->StartSdk();
    attribution_ = std::move(service);
  }
  return *attribution_;
}

LocalNotifications& SdkServices::Notifications() {
  if (!notifications_)
    notifications_ =
        std::make_unique<SimulatedLocalNotifications>(engine_, NotificationOptionsFrom(Settings::Of(engine_)));
  return *notifications_;
}

SocialSdk& SdkServices::Social() {
  if (!social_) {
    auto sdk = std::make_unique<SimulatedSocialSdk>();
    // The app id goes in through Init before the object is stored, so callers of this accessor get
    // it already initialised.
    sdk->Init(Settings::Of(engine_).GetString(setting_keys::kSocialAppId));
    social_ = std::move(sdk);
  }
  return *social_;
}

// The calls are made for their side effect of building. A backend that is already installed is
// kept, so calling this again replaces nothing.
void SdkServices::InstallSimulated() {
  Mediation();
  MobileAds();
  Consent();
  Analytics();
  RemoteConfig();
  Attribution();
  Notifications();
  Social();
}

void SdkServices::FrameBegin() {
  // Only what is installed; pumping must not build backends nobody asked for.
  SdkBackend* backends[] = {mediation_.get(),    mobileAds_.get(),   consent_.get(),       analytics_.get(),
                            remoteConfig_.get(), attribution_.get(), notifications_.get(), social_.get()};
  // The pointers were collected before the loop, so a backend first built by a report during this
  // pass is pumped from the next frame on. The array order is the pump order.
  for (SdkBackend* b : backends)
    if (b) b->Pump();
}

// Mediation is asked first, so its ad wins if both backends have one up. A backend not yet built
// is a null pointer, which dynamic_cast passes on as null and the loop skips.
std::optional<FullScreenAdState> SdkServices::FullScreenAd() const {
  for (SdkBackend* b : {static_cast<SdkBackend*>(mediation_.get()), static_cast<SdkBackend*>(mobileAds_.get())})
    if (auto* surface = dynamic_cast<PlaceholderAdSurface*>(b))
      if (auto ad = surface->FullScreenAd()) return ad;
  return std::nullopt;
}

// Goes to the first backend with an ad up, in the same order as FullScreenAd. If that one refuses,
// for instance during its countdown, the false is returned and the other is not tried.
bool SdkServices::PressAdClose() {
  for (SdkBackend* b : {static_cast<SdkBackend*>(mediation_.get()), static_cast<SdkBackend*>(mobileAds_.get())})
    if (auto* surface = dynamic_cast<PlaceholderAdSurface*>(b))
      if (surface->FullScreenAd()) return surface->PressClose();
  return false;
}

// Must keep the search order of FullScreenAd, or the tap could land on an ad other than the one
// reported there.
bool SdkServices::PressAd() {
  for (SdkBackend* b : {static_cast<SdkBackend*>(mediation_.get()), static_cast<SdkBackend*>(mobileAds_.get())})
    if (auto* surface = dynamic_cast<PlaceholderAdSurface*>(b))
      if (surface->FullScreenAd()) return surface->PressAd();
  return false;
}

// Banners come from mediation alone; the mobile ads backend is not asked. Without a mediation
// surface the result is a default BannerState.
BannerState SdkServices::Banner() const {
  if (auto* surface = dynamic_cast<PlaceholderAdSurface*>(mediation_.get())) return surface->Banner();
  return {};
}

bool SdkServices::PressBanner() {
  if (auto* surface = dynamic_cast<PlaceholderAdSurface*>(mediation_.get())) return surface->PressBanner();
  return false;
}

// Form is reached through the concrete simulated class, so another consent implementation reports
// no form.
std::optional<ConsentFormState> SdkServices::ConsentForm() const {
  if (auto* sim = dynamic_cast<SimulatedConsentService*>(consent_.get())) return sim->Form();
  return std::nullopt;
}

bool SdkServices::AnswerConsentForm(bool accept) {
  if (auto* sim = dynamic_cast<SimulatedConsentService*>(consent_.get()))
    return accept ? sim->Accept() : sim->Decline();
  return false;
}

// The three keys are present in every result. A missing ad or form is written as null, whereas the
// banner is an object even when no mediation backend exists.
nlohmann::ordered_json SdkServices::PresentationJson() const {
  nlohmann::ordered_json out;
  if (auto ad = FullScreenAd())
    out["fullScreenAd"] = {{"format", ad->format},
                           {"placement", ad->placement},
                           {"secondsLeft", ad->secondsLeft},
                           {"closeAvailable", ad->closeAvailable}};
  else
    out["fullScreenAd"] = nullptr;
  const BannerState banner = Banner();
  out["banner"] = {{"loaded", banner.loaded},
                   {"visible", banner.visible},
                   {"position", ToString(banner.position)},
                   {"size", ToString(banner.size)},
                   {"adaptive", banner.adaptive}};
  if (auto form = ConsentForm())
    out["consentForm"] = {{"secondsUntilAutoAnswer", form->secondsUntilAutoAnswer}};
  else
    out["consentForm"] = nullptr;
  return out;
}

}  // namespace platform::sdk
