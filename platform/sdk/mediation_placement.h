#pragma once
#include <string>

namespace platform::sdk {

// A rewarded placement and the reward it grants.
struct MediationPlacement {
  std::string name;
  std::string rewardName;
  int rewardAmount = 0;
};

}  // namespace platform::sdk
