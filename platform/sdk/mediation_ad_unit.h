#pragma once
namespace platform::sdk {

// The formats the mediation SDK is initialised for.
enum class MediationAdUnit { Interstitial, RewardedVideo, Banner, Offerwall };

inline const char* ToString(MediationAdUnit u) {
  switch (u) {
    case MediationAdUnit::Interstitial:
      return "interstitial";
    case MediationAdUnit::RewardedVideo:
      return "rewarded_video";
    case MediationAdUnit::Banner:
      return "banner";
    case MediationAdUnit::Offerwall:
      return "offerwall";
  }
  return "interstitial";
}

}  // namespace platform::sdk
