#pragma once
// What the current form of every mediated report says about the ad.
#include <optional>
#include <string>

namespace platform::sdk {

struct MediationAdInfo {
  std::string auctionId;
  std::string adUnit;     // format name: "interstitial", "rewarded_video", "banner"
  std::string adNetwork;  // the network that served it
  std::string instanceName;
  std::string instanceId;
  std::string country;            // two-letter code
  std::optional<double> revenue;  // US dollars; absent when the network tells none
  std::string precision;
  std::string ab;
  std::string segmentName;
  std::string encryptedCpm;

  // One line for the debug log.
  std::string Describe() const;
};

}  // namespace platform::sdk
