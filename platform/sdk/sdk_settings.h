#pragma once
// The one place where the "sdk" settings become the simulated backends'
// options. Every key, ad unit, fill rate and delay is a setting with a
// registered default; `headless` decides the two things a player would
// otherwise do (close an ad, answer the consent form).
#include "platform/sdk/simulated_analytics.h"
#include "platform/sdk/simulated_consent_service.h"
#include "platform/sdk/simulated_local_notifications.h"
#include "platform/sdk/simulated_mediation_sdk.h"
#include "platform/sdk/simulated_mobile_ads_sdk.h"
#include "platform/sdk/simulated_remote_config.h"

namespace platform {
class Settings;
}

namespace platform::sdk {

void RegisterSdkDefaults(Settings& settings);

SimulatedMediationSdk::Options MediationOptionsFrom(const Settings& settings, bool headless);
SimulatedMobileAdsSdk::Options MobileAdsOptionsFrom(const Settings& settings, bool headless);
SimulatedConsentService::Options ConsentOptionsFrom(const Settings& settings, bool headless);
SimulatedAnalytics::Options AnalyticsOptionsFrom(const Settings& settings);
SimulatedRemoteConfig::Options RemoteConfigOptionsFrom(const Settings& settings);
SimulatedLocalNotifications::Options NotificationOptionsFrom(const Settings& settings);

}  // namespace platform::sdk
