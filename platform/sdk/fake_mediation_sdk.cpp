/*
 * Records the ad units as a nested array of names, in the order given, after the app key.
 */
#include "platform/sdk/fake_mediation_sdk.h"

namespace platform::sdk {

void FakeMediationSdk::Init(const std::string& appKey, const std::vector<MediationAdUnit>& adUnits) {
  nlohmann::json units = nlohmann::json::array();
  for (auto u : adUnits) units.push_back(ToString(u));
  calls_.Record("Init", {appKey, units});
}

}  // namespace platform::sdk
