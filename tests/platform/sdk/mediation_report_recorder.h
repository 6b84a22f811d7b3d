#pragma once
// Subscribes to every report of a mediation SDK and writes each one down as
// a short line ("interstitial.opened", "legacy.rewarded.rewarded:coins"), so
// tests can compare whole sequences.
#include <string>
#include <vector>

#include "platform/sdk/mediation_sdk.h"

namespace sdk_test {

class MediationReportRecorder {
 public:
  explicit MediationReportRecorder(platform::sdk::MediationSdk& sdk, bool withLegacy = false);

  std::vector<std::string> lines;
  std::vector<platform::sdk::MediationImpression> impressions;
  std::vector<platform::sdk::MediationPlacement> rewards;

  // The lines seen since the last call.
  std::vector<std::string> Take();
};

}  // namespace sdk_test
