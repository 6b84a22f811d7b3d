/*
 * Installs the game's services from the settings. Defaults are registered first, then the
 * simulated SDK backends are installed, and then one persistent object is built with a child for
 * each service, followed by the audio manager and the placeholder ad canvas. Values that would
 * break a service are replaced with a warning in the log. The services are filled in while a
 * construction scope is open, so none wakes with half its fields set.
 */
#include "ads/ads_control.h"
#include "ads/ads_manager.h"
#include "analytics/analytics_helper.h"
#include "analytics/attribution_helper.h"
#include "analytics/remote_config_control.h"
#include "analytics/social_events_helper.h"
#include "content/shell/services_content.h"
#include "content/shell/services_parts.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/sdk/sdk_services.h"
#include "platform/sdk/sdk_setting_keys.h"
#include "platform/settings/settings.h"

using namespace platform;

namespace content {
namespace {

// The scene values of the ad driver and the remote values' code defaults.
const nlohmann::json& AdsDefaults() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const nlohmann::json defaults = {
      {"enabled", true},                   // RemoteConfigControl.is_ads
      {"interstitialWaitSeconds", 0.5},    // AdsManager.timeWaitShow
      {"announceInterstitialWait", true},  // AdsManager.showUIWaitAds
      // AdsManager.interstitialOpenTimeout / interstitialCloseTimeout: real
      // seconds a silent ad network may hold the game before the show counts
      // as failed (not yet opened / opened and not yet closed).
      {"interstitialOpenTimeoutSeconds", AdsManager::kDefaultOpenTimeout},
      {"interstitialCloseTimeoutSeconds", AdsManager::kDefaultCloseTimeout},
      {"bannerPosition", "bottom"},
  };
  return defaults;
}

// InstallGameServices repeats these values as fallbacks when it reads each key, for instance 2 for
// "rating_location"; change both places together.
const nlohmann::json& RemoteConfigDefaults() {
  static const nlohmann::json defaults = {
      {"ads_interval", RemoteConfigControl::kDefaultAdsInterval},
      {"resume_ads", false},
      {"rating_popup", false},
      {"rating_location", 2},
      {"show_open_ads", false},
      {"show_open_ads_first_open", false},
  };
  return defaults;
}

// The match is exact, so "Top" or an empty text also warns and gives the bottom.
sdk::BannerPosition BannerPositionFrom(const std::string& text) {
  if (text == "top") return sdk::BannerPosition::Top;
  if (text != "bottom") Log::Warn("settings: 'ads.bannerPosition' is '", text, "', not top or bottom; using bottom");
  return sdk::BannerPosition::Bottom;
}

// A time-out that is not positive would hold the game forever: the default instead.
float PositiveSetting(const Settings& settings, const char* key, float fallback) {
  const float value = settings.GetFloat(key, fallback);
  // Written as "more than 0" so that a NaN fails it too, along with 0 and negative numbers.
  if (value > 0) return value;
  Log::Warn("settings: '", key, "' must be more than 0 seconds; using ", fallback);
  return fallback;
}

// A configured number that makes no sense for its field gives the code default.
int SensibleSetting(const Settings& settings, const char* key, bool (*sensible)(double), int fallback) {
  const int value = settings.GetInt(key, fallback);
  // A bad number is replaced, not clamped to the nearest good one; the test comes from the class
  // that owns the field, so the range is kept in one place.
  if (sensible(value)) return value;
  Log::Warn("settings: '", key, "' = ", value, " is out of range; using ", fallback);
  return fallback;
}

// Gives each service a child object of its own under the parent and returns the component, so the
// caller can go on to set its fields.
template <class T>
T* Service(GameObject* parent, const char* name) {
  return GameObject::Create(name, parent)->AddComponent<T>();
}

}  // namespace

void RegisterServicesSettings(Settings& settings) {
  settings.RegisterDefaults("ads", AdsDefaults());
  settings.RegisterDefaults("remoteConfig", RemoteConfigDefaults());
}

void RegisterServicesContent(Engine& engine) {
  RegisterPopupSettingTemplate(engine);
  RegisterMessageTemplate(engine);
  RegisterTutorialHandTemplate(engine);
}

void InstallGameServices(Engine& engine, bool headless) {
  Settings& settings = Settings::Of(engine);
  // Must come before the reads below. Registering here as well means the caller need not have done
  // it.
  RegisterServicesSettings(settings);
  sdk::SdkServices& services = sdk::SdkServices::Of(engine);
  // The headless flag is set before the simulated backends are installed.
  services.SetHeadless(headless);
  services.InstallSimulated();

  GameObject* root = GameObject::Create("Services");
  // Marking the root is enough to keep the services across scene loads, since they are all created
  // beneath it.
  root->DontDestroyOnLoad();
  // Built whole before anything wakes: the remote values and the driver
  // read their scene values when they are created.
  Engine::ConstructionScope scope(engine);
  // The scope opened above lasts until this function returns. The fields below are assigned after
  // AddComponent, so closing it sooner would let a service wake with its built-in values instead
  // of the configured ones.
  Service<AnalyticsHelper>(root, "AnalyticsHelper");
  Service<AttributionHelper>(root, "AttributionHelper");
  Service<SocialEventsHelper>(root, "SocialEventsHelper")->social_app_id =
      settings.GetString(sdk::setting_keys::kSocialAppId);

  auto* remote = Service<RemoteConfigControl>(root, "RemoteConfigControl");
  // The switch for ads is read from the "ads" section although the field belongs to the remote
  // values.
  remote->is_ads = settings.GetBool("ads.enabled", true);
  remote->ads_interval =
      SensibleSetting(settings, "remoteConfig.ads_interval", RemoteConfigControl::SensibleAdsInterval,
                      RemoteConfigControl::kDefaultAdsInterval);
  remote->resume_ads = settings.GetBool("remoteConfig.resume_ads", false);
  remote->rating_popup = settings.GetBool("remoteConfig.rating_popup", false);
  remote->rating_location =
      SensibleSetting(settings, "remoteConfig.rating_location", RemoteConfigControl::SensibleRatingLocation, 2);
  remote->show_open_ads = settings.GetBool("remoteConfig.show_open_ads", false);
  remote->show_open_ads_first_open = settings.GetBool("remoteConfig.show_open_ads_first_open", false);

  auto* ads = Service<AdsManager>(root, "AdsManager");
  ads->MediationAppKey = settings.GetString(sdk::setting_keys::kMediationAppKey);
  ads->timeWaitShow = settings.GetFloat("ads.interstitialWaitSeconds", 0.5f);
  // Zero is allowed here and means no wait, so only negative values are replaced; the two
  // time-outs below must be above zero.
  if (ads->timeWaitShow < 0) {
    Log::Warn("settings: 'ads.interstitialWaitSeconds' is negative; using 0");
    ads->timeWaitShow = 0;
  }
  ads->showUIWaitAds = settings.GetBool("ads.announceInterstitialWait", true);
  // Each time-out falls back to its own default, so one bad value leaves the other as configured.
  ads->interstitialOpenTimeout =
      PositiveSetting(settings, "ads.interstitialOpenTimeoutSeconds", AdsManager::kDefaultOpenTimeout);
  ads->interstitialCloseTimeout =
      PositiveSetting(settings, "ads.interstitialCloseTimeoutSeconds", AdsManager::kDefaultCloseTimeout);
  ads->bannerPosition = BannerPositionFrom(settings.GetString("ads.bannerPosition", "bottom"));
  Service<AdsControl>(root, "AdsControl");

  // These also go under the root while the scope is still open, so they persist and wake together
  // with the services.
  BuildAudioManager(root);
  BuildAdPlaceholderCanvas(root);
}

}  // namespace content
