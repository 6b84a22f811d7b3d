#pragma once
// One ad's revenue as the attribution service takes it.
#include <string>

#include "platform/sdk/mediation_network_id.h"

namespace platform::sdk {

struct AttributionAdRevenue {
  std::string monetizationNetwork;
  MediationNetworkId mediationNetwork = MediationNetworkId::Custom;
  std::string currencyCode;  // ISO 4217
  double revenue = 0;
};

}  // namespace platform::sdk
