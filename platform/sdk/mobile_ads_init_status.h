#pragma once
// What the mobile-ads SDK reports when it has started: each adapter and
// whether it is ready.
#include <map>
#include <string>

namespace platform::sdk {

struct MobileAdsInitStatus {
  std::map<std::string, bool> adapters;
};

}  // namespace platform::sdk
