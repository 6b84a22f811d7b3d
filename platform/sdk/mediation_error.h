#pragma once
#include <string>

namespace platform::sdk {

// Why a mediated load or show failed.
struct MediationError {
  int code = 0;
  std::string description;

  // Codes the simulated backend sends (a real SDK has its own list).
  static constexpr int kNotInitialised = 1;
  static constexpr int kNoFill = 2;
  static constexpr int kNotReady = 3;
  static constexpr int kAlreadyShowing = 4;
};

}  // namespace platform::sdk
