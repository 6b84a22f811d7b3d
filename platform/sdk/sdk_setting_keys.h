#pragma once
// Settings the game's ad and analytics code reads itself (everything else in
// the "sdk" section only tunes the simulated backends).
namespace platform::sdk::setting_keys {

inline constexpr const char* kMediationAppKey = "sdk.mediation.appKey";
inline constexpr const char* kAppOpenAdUnit = "sdk.mobileAds.appOpenAdUnit";
inline constexpr const char* kTestAppOpenAdUnit = "sdk.mobileAds.testAppOpenAdUnit";
inline constexpr const char* kNativeAdUnits = "sdk.mobileAds.nativeAdUnits";  // array of strings
inline constexpr const char* kAttributionDevKey = "sdk.attribution.devKey";
inline constexpr const char* kAttributionAppId = "sdk.attribution.appId";
inline constexpr const char* kSocialAppId = "sdk.social.appId";

}  // namespace platform::sdk::setting_keys
