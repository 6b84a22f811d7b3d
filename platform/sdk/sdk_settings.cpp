/*
 * Builds the default tree of the "sdk" section and turns settings into the option structs that the
 * simulated backends take. RegisterSdkDefaults hands the tree to Settings; the ...OptionsFrom
 * functions later read it back through dotted keys. They start from a default-constructed struct
 * and overwrite its fields, mostly passing the field's own value as the fallback. Delays pass
 * through Seconds and fractions through Rate, which repair bad values with a warning instead of
 * failing. The structs are returned by value, so a setting changed afterwards does not reach one
 * already built.
 */
#include "platform/sdk/sdk_settings.h"

#include <nlohmann/json.hpp>

#include "platform/log/log.h"
#include "platform/settings/settings.h"

namespace platform::sdk {
namespace {

using nlohmann::json;

// Placeholder keys and ad units of the simulated services, with the lengths
// the real ones have; a release build's settings file replaces them.
const json& Defaults() {
  // Built on the first call and shared from then on. In these nested braces a list becomes an
  // object when its rows are pairs that start with a string, otherwise an array: {"seed", 1} is a
  // member, while the three names under nativeAdUnits stay a list. One row that is not such a pair
  // turns its whole object into an array.
  static const json defaults = {
      {"mediation",
       {{"appKey", "fizzsim01"},
        {"platformName", "sim_mediation"},
        {"seed", 1},
        {"initSeconds", 0.2},
        {"network", "sim_network"},
        {"country", "US"},
        {"interstitial", {{"loadSeconds", 1.5}, {"fillRate", 0.9}, {"showSeconds", 5.0}, {"revenue", 0.012}}},
        {"rewardedVideo",
         {{"loadSeconds", 2.0},
          {"fillRate", 0.9},
          {"showSeconds", 15.0},
          {"revenue", 0.025},
          {"rewardName", "reward"},
          {"rewardAmount", 1}}},
        {"banner", {{"loadSeconds", 1.0}, {"fillRate", 0.95}, {"revenue", 0.0008}}}}},
      {"mobileAds",
       {{"platformName", "sim_mobile_ads"},
        {"appOpenAdUnit", "sim-app-open-ad-unit-fizzmug-tier1-001"},
        {"testAppOpenAdUnit", "sim-app-open-ad-unit-public-test-00001"},
        {"nativeAdUnits", {"sim-native-ad-unit-1", "sim-native-ad-unit-2", "sim-native-ad-unit-3"}},
        {"seed", 1},
        {"initSeconds", 0.3},
        {"currency", "USD"},
        {"precision", "estimated"},
        {"adSourceName", "sim_network"},
        {"adSourceId", "sim-source-1"},
        {"appOpen", {{"loadSeconds", 1.0}, {"fillRate", 0.9}, {"showSeconds", 5.0}, {"valueMicros", 15000}}},
        {"native",
         {{"loadSeconds", 1.0},
          {"failureRate", 0.1},
          {"valueMicros", 2000},
          {"adChoicesIcon", "ad_choices"},
          {"content", json::array({{{"icon", "native_icon_lemon"},
                                    {"headline", "Lemon Rush"},
                                    {"body", "Squeeze, pour and race the clock!"},
                                    {"callToAction", "Play"},
                                    {"advertiser", "Citrus Works"}},
                                   {{"icon", "native_icon_bubble"},
                                    {"headline", "Bubble Bay"},
                                    {"body", "Pop a thousand bubbles by the sea."},
                                    {"callToAction", "Install"},
                                    {"advertiser", "Tidepool"}},
                                   {{"icon", "native_icon_cake"},
                                    {"headline", "Cake Stack"},
                                    {"body", "How tall can your cake go?"},
                                    {"callToAction", "Try it"},
                                    {"advertiser", "Oven Mitt"}}})}}}}},
      {"consent",
       {{"regionNeedsConsent", false},
        {"testDevice", false},
        {"updateSeconds", 0.5},
        {"formLoadSeconds", 0.3},
        {"failUpdate", false},
        {"failForm", false},
        {"autoAnswerSeconds", 2.0},
        {"autoAnswerAccepts", true},
        {"remember", true}}},
      {"analytics", {{"dependenciesAvailable", true}, {"checkSeconds", 0.5}, {"collectionEnabled", true}}},
      {"remoteConfig", {{"valuesFile", "remote_config.json"}, {"fetchSeconds", 0.5}}},
      {"attribution", {{"devKey", "sim-attribution-dev-key"}, {"appId", ""}, {"debug", false}}},
      {"notifications", {{"openedFromId", 0}}},
      {"social", {{"appId", "sim-social-app"}}},
  };
  return defaults;
}

// Reads a delay that can't be negative: -1.5 gives 0 and a warning that names the key. There is no
// upper limit, and 0 passes without a warning.
double Seconds(const Settings& s, const std::string& key, double fallback) {
  const double v = s.GetDouble(key, fallback);
  if (v < 0) {
    Log::Warn("settings: '", key, "' is negative; using 0");
    return 0;
  }
  return v;
}

// Reads a fraction and pulls it to the nearer end of 0..1 with a warning. A percentage written by
// mistake, such as 90, becomes 1, and -0.2 becomes 0; both ends are valid values themselves.
double Rate(const Settings& s, const std::string& key, double fallback) {
  const double v = s.GetDouble(key, fallback);
  if (v < 0 || v > 1) {
    Log::Warn("settings: '", key, "' must lie in 0..1; clamped");
    return v < 0 ? 0 : 1;
  }
  return v;
}

// Gives an empty string both for a missing key and for a value that is not a string, so callers
// need one empty() test. The type is checked first because get<std::string>() throws on a number.
std::string Field(const json& o, const char* key) {
  auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// The tree is registered under "sdk", which is why it starts at "mediation" while the reads below
// say "sdk.mediation...". A key renamed in one place must be renamed in the other.
void RegisterSdkDefaults(Settings& settings) { settings.RegisterDefaults("sdk", Defaults()); }

// The fallbacks are the struct's own initial values, so the member initialisers in the backend's
// header act as a second set of defaults beside the tree above. The seed differs: its fallback is
// the literal 1.
SimulatedMediationSdk::Options MediationOptionsFrom(const Settings& s, bool headless) {
  SimulatedMediationSdk::Options o;
  o.name = s.GetString("sdk.mediation.platformName", o.name);
  // The cast wraps a negative seed instead of rejecting it: -1 becomes 4294967295.
  o.seed = static_cast<uint32_t>(s.GetInt("sdk.mediation.seed", 1));
  o.initSeconds = Seconds(s, "sdk.mediation.initSeconds", o.initSeconds);
  o.network = s.GetString("sdk.mediation.network", o.network);
  o.country = s.GetString("sdk.mediation.country", o.country);
  o.interstitialLoadSeconds = Seconds(s, "sdk.mediation.interstitial.loadSeconds", o.interstitialLoadSeconds);
  o.interstitialFillRate = Rate(s, "sdk.mediation.interstitial.fillRate", o.interstitialFillRate);
  o.interstitialSeconds = Seconds(s, "sdk.mediation.interstitial.showSeconds", o.interstitialSeconds);
  // Revenues are amounts, neither delays nor fractions, so they are taken as read, without the
  // range checks of Seconds and Rate.
  o.interstitialRevenue = s.GetDouble("sdk.mediation.interstitial.revenue", o.interstitialRevenue);
  o.rewardedLoadSeconds = Seconds(s, "sdk.mediation.rewardedVideo.loadSeconds", o.rewardedLoadSeconds);
  o.rewardedFillRate = Rate(s, "sdk.mediation.rewardedVideo.fillRate", o.rewardedFillRate);
  o.rewardedSeconds = Seconds(s, "sdk.mediation.rewardedVideo.showSeconds", o.rewardedSeconds);
  o.rewardedRevenue = s.GetDouble("sdk.mediation.rewardedVideo.revenue", o.rewardedRevenue);
  o.rewardName = s.GetString("sdk.mediation.rewardedVideo.rewardName", o.rewardName);
  o.rewardAmount = s.GetInt("sdk.mediation.rewardedVideo.rewardAmount", o.rewardAmount);
  o.bannerLoadSeconds = Seconds(s, "sdk.mediation.banner.loadSeconds", o.bannerLoadSeconds);
  o.bannerFillRate = Rate(s, "sdk.mediation.banner.fillRate", o.bannerFillRate);
  o.bannerRevenue = s.GetDouble("sdk.mediation.banner.revenue", o.bannerRevenue);
  // Comes from the argument and not from a setting, so a settings file cannot change who closes
  // the ads.
  o.autoClose = headless;
  return o;
}

SimulatedMobileAdsSdk::Options MobileAdsOptionsFrom(const Settings& s, bool headless) {
  SimulatedMobileAdsSdk::Options o;
  o.name = s.GetString("sdk.mobileAds.platformName", o.name);
  o.seed = static_cast<uint32_t>(s.GetInt("sdk.mobileAds.seed", 1));
  o.initSeconds = Seconds(s, "sdk.mobileAds.initSeconds", o.initSeconds);
  o.currency = s.GetString("sdk.mobileAds.currency", o.currency);
  const std::string precision = s.GetString("sdk.mobileAds.precision", "estimated");
  // The match is exact and case-sensitive. "estimated" has no branch of its own: it falls through
  // to the last one, as does an unknown word such as "Precise", and no warning is logged.
  o.precision = precision == "precise"              ? AdValue::Precision::Precise
                : precision == "publisher_provided" ? AdValue::Precision::PublisherProvided
                : precision == "unknown"            ? AdValue::Precision::Unknown
                                                    : AdValue::Precision::Estimated;
  o.adSourceName = s.GetString("sdk.mobileAds.adSourceName", o.adSourceName);
  o.adSourceId = s.GetString("sdk.mobileAds.adSourceId", o.adSourceId);
  o.appOpenLoadSeconds = Seconds(s, "sdk.mobileAds.appOpen.loadSeconds", o.appOpenLoadSeconds);
  o.appOpenFillRate = Rate(s, "sdk.mobileAds.appOpen.fillRate", o.appOpenFillRate);
  o.appOpenSeconds = Seconds(s, "sdk.mobileAds.appOpen.showSeconds", o.appOpenSeconds);
  // Read as a double, then cut to a whole number: 15000.7 becomes 15000. Micros are millionths of
  // the currency unit, so 15000 stands for 0.015.
  o.appOpenValueMicros = static_cast<int64_t>(s.GetDouble("sdk.mobileAds.appOpen.valueMicros", 15000));
  o.nativeLoadSeconds = Seconds(s, "sdk.mobileAds.native.loadSeconds", o.nativeLoadSeconds);
  o.nativeFailureRate = Rate(s, "sdk.mobileAds.native.failureRate", o.nativeFailureRate);
  o.nativeValueMicros = static_cast<int64_t>(s.GetDouble("sdk.mobileAds.native.valueMicros", 2000));
  o.adChoicesIcon = s.GetString("sdk.mobileAds.native.adChoicesIcon", o.adChoicesIcon);
  const json content = s.GetValue("sdk.mobileAds.native.content");
  // An empty list is accepted silently and adds nothing. A value that is not a list logs the
  // warning below and leaves nativeContent as the struct set it up.
  if (content.is_array()) {
    for (const auto& c : content) {
      // A bad entry is dropped on its own and the others keep their order. A number in one of the
      // three required fields counts as missing, because Field returns an empty string for it;
      // headline and advertiser may be empty.
      if (!c.is_object() || Field(c, "icon").empty() || Field(c, "body").empty() || Field(c, "callToAction").empty()) {
        Log::Warn("settings: a native ad in 'sdk.mobileAds.native.content' needs icon, body and callToAction; skipped");
        continue;
      }
      // The fields are matched by position and are all strings, so swapping two of them would
      // still compile and show the wrong text.
      o.nativeContent.push_back(
          {Field(c, "icon"), Field(c, "headline"), Field(c, "body"), Field(c, "callToAction"), Field(c, "advertiser")});
    }
  } else {
    Log::Warn("settings: 'sdk.mobileAds.native.content' is not a list; using one built-in native ad");
  }
  o.autoClose = headless;
  return o;
}

SimulatedConsentService::Options ConsentOptionsFrom(const Settings& s, bool headless) {
  SimulatedConsentService::Options o;
  o.regionNeedsConsent = s.GetBool("sdk.consent.regionNeedsConsent", o.regionNeedsConsent);
  o.testDevice = s.GetBool("sdk.consent.testDevice", o.testDevice);
  o.updateSeconds = Seconds(s, "sdk.consent.updateSeconds", o.updateSeconds);
  o.formLoadSeconds = Seconds(s, "sdk.consent.formLoadSeconds", o.formLoadSeconds);
  o.failUpdate = s.GetBool("sdk.consent.failUpdate", o.failUpdate);
  o.failForm = s.GetBool("sdk.consent.failForm", o.failForm);
  // This delay and the answer on the next line take effect only when autoAnswer is set; otherwise
  // the form stays up until Answer is called.
  o.autoAnswerSeconds = Seconds(s, "sdk.consent.autoAnswerSeconds", o.autoAnswerSeconds);
  o.autoAnswerAccepts = s.GetBool("sdk.consent.autoAnswerAccepts", o.autoAnswerAccepts);
  // When false, the service neither reads a stored answer at construction nor writes a new one.
  o.remember = s.GetBool("sdk.consent.remember", o.remember);
  o.autoAnswer = headless;
  return o;
}

// Takes no `headless` flag, since nothing here stands in for a player's action. collectionEnabled
// is just the starting state; SetAnalyticsCollectionEnabled overrides it later.
SimulatedAnalytics::Options AnalyticsOptionsFrom(const Settings& s) {
  SimulatedAnalytics::Options o;
  o.dependenciesAvailable = s.GetBool("sdk.analytics.dependenciesAvailable", o.dependenciesAvailable);
  o.checkSeconds = Seconds(s, "sdk.analytics.checkSeconds", o.checkSeconds);
  o.collectionEnabled = s.GetBool("sdk.analytics.collectionEnabled", o.collectionEnabled);
  return o;
}

SimulatedRemoteConfig::Options RemoteConfigOptionsFrom(const Settings& s) {
  SimulatedRemoteConfig::Options o;
  o.valuesFile = s.GetString("sdk.remoteConfig.valuesFile", o.valuesFile);
  o.fetchSeconds = Seconds(s, "sdk.remoteConfig.fetchSeconds", o.fetchSeconds);
  return o;
}

SimulatedLocalNotifications::Options NotificationOptionsFrom(const Settings& s) {
  SimulatedLocalNotifications::Options o;
  o.openedFromId = s.GetInt("sdk.notifications.openedFromId", 0);
  return o;
}

}  // namespace platform::sdk
