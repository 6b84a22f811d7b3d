#pragma once
// A mobile-ads request; the game always sends the default one.
#include <string>
#include <vector>

namespace platform::sdk {

struct AdRequest {
  std::vector<std::string> keywords;
};

}  // namespace platform::sdk
