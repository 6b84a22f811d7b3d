#pragma once
namespace platform::sdk {

// The attribution service's identifier of the network that mediated an ad.
enum class MediationNetworkId { Custom, AdMediationSdk, MobileAdsSdk };

inline const char* ToString(MediationNetworkId id) {
  switch (id) {
    case MediationNetworkId::Custom:
      return "custom";
    case MediationNetworkId::AdMediationSdk:
      return "ad_mediation_sdk";
    case MediationNetworkId::MobileAdsSdk:
      return "mobile_ads_sdk";
  }
  return "custom";
}

}  // namespace platform::sdk
