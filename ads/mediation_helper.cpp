/*
 * Drives the mediation SDK from a scene component: Start configures and initialises it and loads
 * the first interstitial, the show methods ask for ads, and the SDK's reports feed analytics,
 * attribution and the next load. Both closing an interstitial and failing to show one load
 * another. Pacing rests on Util::timeLastShowAds, which Start and OnInterstitialClosed set and
 * CheckShowInterstitial reads.
 */
#include "ads/mediation_helper.h"

#include <optional>
#include <vector>

#include "analytics/analytics_helper.h"
#include "analytics/attribution_helper.h"
#include "analytics/remote_config_control.h"
#include "core/util.h"
#include "platform/core/engine.h"
#include "platform/device/android_bridge.h"
#include "platform/log/log.h"
#include "platform/sdk/mediation_sdk.h"
#include "platform/sdk/revenue_text.h"
#include "platform/sdk/sdk_services.h"
#include "platform/sdk/sdk_setting_keys.h"
#include "platform/settings/settings.h"
#include "shell/message_spawner.h"

namespace sdk = platform::sdk;

namespace {

constexpr const char* kNotReady = "Ads not ready yet!";

// Calling an empty std::function throws, so the test lets callers pass no callback.
void Run(const MediationHelper::Callback& callback) {
  if (callback) callback();
}

std::string RevenueText(const std::optional<double>& revenue) {
  return revenue ? sdk::RevenueText(*revenue) : std::string();
}

}  // namespace

sdk::MediationSdk& MediationHelper::Sdk() { return sdk::SdkServices::Of(platform::Engine::Current()).Mediation(); }

// Falls back to the built-in default when there is no RemoteConfigControl, so pacing works without
// one.
int MediationHelper::AdsInterval() {
  const RemoteConfigControl* remote = RemoteConfigControl::Instance();
  return remote ? remote->ads_interval : RemoteConfigControl::kDefaultAdsInterval;
}

void MediationHelper::Awake() {
  ClaimInstance();
  // A key set beforehand wins; the setting is read only when the field is empty. This must be done
  // before Start, which passes the key to Init.
  if (appKey_android.empty()) {
    // The SDK layer registers the key's default; make sure it has.
    sdk::SdkServices::Of(platform::Engine::Current());
    appKey_android = platform::Settings::Current().GetString(sdk::setting_keys::kMediationAppKey, "");
  }
}

void MediationHelper::OnEnable() { SubscribeAll(); }

void MediationHelper::OnDisable() { UnsubscribeAll(); }

void MediationHelper::Start() {
  // Starts the pacing clock, so the first paced interstitial waits a full interval from here.
  Util::timeLastShowAds() = Util::timeNow();
  sdk::MediationSdk& mediation = Sdk();
  // Consent and metadata go in ahead of Init, so the SDK already has them when it starts.
  mediation.SetConsent(true);
  mediation.SetMetaData("do_not_sell", "false");
  mediation.SetMetaData("is_child_directed", "false");
  mediation.ValidateIntegration();
  mediation.Init(appKey_android);
  mediation.SetBannerAdaptive(sdk::BannerSize::Standard, true);
  loadInterstitial();
}

void MediationHelper::OnApplicationPause(bool paused) { Sdk().OnApplicationPause(paused); }

// --- shows ------------------------------------------------------------------

void MediationHelper::ShowInterstitialNow() {
  Sdk().ShowInterstitial("");
  AnalyticsHelper::LogEvent("show_Interstitial");
}

// With an interval of 30 and the last time at 100, a call at 129 shows nothing (29 passed) and one
// at 130 shows an ad if one is ready. The callback does not wait for the ad to close.
void MediationHelper::CheckShowInterstitial(Callback callback) {
  oncompliteInter = callback;
  if (Util::timeNow() - Util::timeLastShowAds() >= AdsInterval() && Sdk().IsInterstitialReady()) ShowInterstitialNow();
  Run(callback);
}

// Ignores the interval, yet closing this ad still restarts it for CheckShowInterstitial.
void MediationHelper::showInterstitial(Callback callback) {
  oncompliteInter = callback;
  if (Sdk().IsInterstitialReady()) ShowInterstitialNow();
  Run(callback);
}

// The callback is stored before the show so that the reward report finds it. With no video
// available the player only gets a message, and the callback is not run here.
void MediationHelper::showRewardedVideo(Callback callback) {
  oncompliteReward = std::move(callback);
  if (Sdk().IsRewardedVideoAvailable()) {
    Sdk().ShowRewardedVideo("");
    AnalyticsHelper::LogEvent("show_Rewarded_Video");
    return;
  }
  if (MessageSpawner* spawner = MessageSpawner::Instance())
    spawner->SpawnMessage(kNotReady);
  else
    ShowMessage(kNotReady);
}

void MediationHelper::loadInterstitial() { Sdk().LoadInterstitial(); }

void MediationHelper::loadBanner() {
  Sdk().LoadBanner(sdk::BannerSize::Standard, sdk::BannerPosition::Bottom);
  AnalyticsHelper::LogEvent("show_Banner");
}

void MediationHelper::hideBanner() {
  Sdk().HideBanner();
  AnalyticsHelper::LogEvent("hide_Banner");
}

void MediationHelper::ShowMessage(const std::string& msg) {
  // Without a bridge the message is dropped.
  if (platform::AndroidBridge* bridge = platform::AndroidBridge::Find())
    bridge->ShowToast(msg, platform::ToastLength::Short);
}

// A missing revenue goes out as empty text, not as zero, and the impression is still logged.
void MediationHelper::TrackAdRevenue(const sdk::MediationAdInfo& adInfo) {
  sdk::SdkServices& services = sdk::SdkServices::Of(platform::Engine::Current());
  services.Analytics().LogEvent("ad_impression", std::vector<sdk::AnalyticsParameter>{
                                                     {"ad_platform", services.Mediation().Name()},
                                                     {"ad_source", adInfo.adNetwork},
                                                     {"ad_unit_name", adInfo.instanceName},
                                                     {"ad_format", adInfo.adUnit},
                                                     {"value", RevenueText(adInfo.revenue)},
                                                     {"currency", "USD"},
                                                 });
}

// --- reports that do more than a debug line ----------------------------------

void MediationHelper::OnRewardedOpened() { AttributionHelper::LogEvent("af_rewarded_ad_displayed"); }

void MediationHelper::OnRewardedAvailable() { AttributionHelper::LogEvent("af_rewarded_api_called"); }

// Only the revenue is logged here. The callback belongs to OnLegacyRewardedRewarded; running it
// here too would reward one video twice when both reports arrive.
void MediationHelper::OnRewardedRewarded(const sdk::MediationAdInfo& adInfo) { TrackAdRevenue(adInfo); }

void MediationHelper::OnLegacyRewardedRewarded() {
  // A copy: the reward may start another video, which replaces the field.
  Callback reward = oncompliteReward;
  Run(reward);
}

void MediationHelper::OnInterstitialReady() { AttributionHelper::LogEvent("af_inters_api_called"); }

void MediationHelper::OnInterstitialOpened() {
  AttributionHelper::LogEvent("af_inters_displayed");
  Util::CountShowInter() += 1;
  // A count of 3 gives af_inters_displayed_3_times. The name is also the store key that marks the
  // milestone as sent, so if the count reaches 3 again only the plain event goes out.
  const std::string milestone = "af_inters_displayed_" + std::to_string(Util::CountShowInter()) + "_times";
  platform::KeyValueStore& store = platform::Engine::Current().Store();
  if (store.HasKey(milestone)) return;
  store.SetString(milestone, "1");
  AttributionHelper::LogEvent(milestone);
}

void MediationHelper::OnInterstitialShowSucceeded(const sdk::MediationAdInfo& adInfo) { TrackAdRevenue(adInfo); }

void MediationHelper::OnInterstitialShowFailed(const sdk::MediationError& error) {
  platform::Log::Info("MediationHelper: interstitial show failed ", error.code, " ", error.description);
  // The pacing time is left alone here, so a failed show does not push back the next paced one.
  loadInterstitial();
}

void MediationHelper::OnInterstitialClosed() {
  // Counting from the close keeps the time spent watching the ad out of the interval.
  Util::timeLastShowAds() = Util::timeNow();
  loadInterstitial();
}
