#pragma once
// One impression with its revenue, as the impression-data report sends it.
#include <optional>
#include <string>

namespace platform::sdk {

struct MediationImpression {
  std::string auctionId;
  std::string adUnit;  // format name: "interstitial", "rewarded_video", "banner"
  std::string adNetwork;
  std::string instanceName;
  std::string instanceId;
  std::string placement;
  std::string country;
  std::optional<double> revenue;  // US dollars; absent when the network tells none
  std::string precision;
  std::optional<double> lifetimeRevenue;
  std::string ab;
  std::string segmentName;
  std::string encryptedCpm;
  int conversionValue = 0;

  // One line for the debug log.
  std::string Describe() const;
};

}  // namespace platform::sdk
