#pragma once
// The attribution service: in-app events with string parameters and ad
// revenue, per installation. Main thread only; nothing fails towards the caller.
//
// The service is started by its own start-up (SdkServices does it with the
// dev key from the settings), not by the game. Events sent before it has
// started are kept and sent when it starts.
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/sdk_backend.h"

namespace platform::sdk {

// The attribution service's identifier of the network that mediated an ad.
enum class MediationNetworkId { Custom, AdMediationSdk, MobileAdsSdk };

inline const char* ToString(MediationNetworkId id) {
  switch (id) {
    case MediationNetworkId::Custom: return "custom";
    case MediationNetworkId::AdMediationSdk: return "ad_mediation_sdk";
    case MediationNetworkId::MobileAdsSdk: return "mobile_ads_sdk";
  }
  return "custom";
}

// One ad's revenue as the attribution service takes it.
struct AttributionAdRevenue {
  std::string monetizationNetwork;
  MediationNetworkId mediationNetwork = MediationNetworkId::Custom;
  std::string currencyCode;  // ISO 4217
  double revenue = 0;
};

// String parameters of an attribution event or revenue report, in the order
// the game builds them.
using AttributionParams = std::vector<std::pair<std::string, std::string>>;

class AttributionService : public SdkBackend {
 public:
  virtual void InitSdk(const std::string& devKey, const std::string& appId) = 0;
  virtual void SetIsDebug(bool debug) = 0;
  virtual void StartSdk() = 0;
  virtual bool IsStarted() const = 0;
  virtual void SendEvent(const std::string& name, const AttributionParams& parameters) = 0;
  virtual void LogAdRevenue(const AttributionAdRevenue& revenue, const AttributionParams& additional) = 0;
};

}  // namespace platform::sdk
