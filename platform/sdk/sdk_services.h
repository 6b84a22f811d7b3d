#pragma once
// The SDKs of the running game, one slot per interface, and the frame pump
// that lets them deliver their reports on the main thread.
//
// Rules:
// - One SdkServices per Engine, installed as a System on first use (Of).
// - A slot left empty gets the simulated backend on first use, built from
//   the "sdk" settings; tests put fakes in first (SetMediation(...)). The
//   attribution service is started here, with the dev key from the
//   settings, as its own start-up would; the game never starts it.
// - `headless` (default true) makes simulated ads close themselves and the
//   simulated consent form answer itself; a windowed game sets it to false
//   before the first use.
// - The presentation calls at the bottom are for the UI and scripts: they
//   reach the simulated backends and answer false / nothing for others.
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/system.h"
#include "platform/sdk/analytics_service.h"
#include "platform/sdk/attribution_service.h"
#include "platform/sdk/consent_service.h"
#include "platform/sdk/local_notifications.h"
#include "platform/sdk/mediation_sdk.h"
#include "platform/sdk/mobile_ads_sdk.h"
#include "platform/sdk/placeholder_ad_surface.h"
#include "platform/sdk/remote_config_service.h"
#include "platform/sdk/social_sdk.h"

namespace platform {
class Engine;
}

namespace platform::sdk {

class SdkServices final : public System {
 public:
  static SdkServices& Of(Engine& engine);
  static SdkServices& Current();

  explicit SdkServices(Engine& engine);
  ~SdkServices() override;

  void SetHeadless(bool headless) { headless_ = headless; }
  bool Headless() const { return headless_; }

  MediationSdk& Mediation();
  MobileAdsSdk& MobileAds();
  ConsentService& Consent();
  AnalyticsService& Analytics();
  RemoteConfigService& RemoteConfig();
  AttributionService& Attribution();
  LocalNotifications& Notifications();
  SocialSdk& Social();

  // Replace a slot (tests install fakes; nullptr empties it again).
  void SetMediation(std::unique_ptr<MediationSdk> sdk) { mediation_ = std::move(sdk); }
  void SetMobileAds(std::unique_ptr<MobileAdsSdk> sdk) { mobileAds_ = std::move(sdk); }
  void SetConsent(std::unique_ptr<ConsentService> sdk) { consent_ = std::move(sdk); }
  void SetAnalytics(std::unique_ptr<AnalyticsService> sdk) { analytics_ = std::move(sdk); }
  void SetRemoteConfig(std::unique_ptr<RemoteConfigService> sdk) { remoteConfig_ = std::move(sdk); }
  void SetAttribution(std::unique_ptr<AttributionService> sdk) { attribution_ = std::move(sdk); }
  void SetNotifications(std::unique_ptr<LocalNotifications> sdk) { notifications_ = std::move(sdk); }
  void SetSocial(std::unique_ptr<SocialSdk> sdk) { social_ = std::move(sdk); }

  // Builds every empty slot now (start-up), instead of on first use.
  void InstallSimulated();

  void FrameBegin() override;

  // --- what the UI draws and the player presses ---------------------------
  // The full-screen ad on screen (interstitial, rewarded or app-open).
  std::optional<FullScreenAdState> FullScreenAd() const;
  bool PressAdClose();
  bool PressAd();
  BannerState Banner() const;
  bool PressBanner();
  std::optional<ConsentFormState> ConsentForm() const;
  bool AnswerConsentForm(bool accept);
  // All of the above as one JSON object, for the script driver's state dump:
  // {"fullScreenAd": null | {...}, "banner": {...}, "consentForm": null | {...}}
  nlohmann::ordered_json PresentationJson() const;

 private:
  Engine& engine_;
  bool headless_ = true;
  std::unique_ptr<MediationSdk> mediation_;
  std::unique_ptr<MobileAdsSdk> mobileAds_;
  std::unique_ptr<ConsentService> consent_;
  std::unique_ptr<AnalyticsService> analytics_;
  std::unique_ptr<RemoteConfigService> remoteConfig_;
  std::unique_ptr<AttributionService> attribution_;
  std::unique_ptr<LocalNotifications> notifications_;
  std::unique_ptr<SocialSdk> social_;
};

}  // namespace platform::sdk
