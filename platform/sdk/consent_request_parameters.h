#pragma once
// What the game tells the consent service when it asks for an update.
#include <string>
#include <vector>

namespace platform::sdk {

struct ConsentRequestParameters {
  enum class DebugGeography { Disabled, Eea, NotEea };
  // Only honoured on test devices: lets a developer see the form anywhere.
  struct DebugSettings {
    DebugGeography geography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
  };

  bool tagForUnderAgeOfConsent = false;
  DebugSettings debug;
};

}  // namespace platform::sdk
