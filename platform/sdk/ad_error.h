#pragma once
// Why a mobile-ads load or show failed.
#include <string>

namespace platform::sdk {

struct AdError {
  int code = 0;
  std::string message;
  std::string domain;

  // Codes the simulated backend sends (a real SDK has its own list).
  static constexpr int kInternal = 0;
  static constexpr int kInvalidRequest = 1;
  static constexpr int kNoFill = 3;
  static constexpr int kNotStarted = 4;  // asked for before Initialize completed
  static constexpr int kAlreadyShown = 10;
  static constexpr int kDestroyed = 11;
  static constexpr int kAnotherAdShowing = 12;

  std::string Describe() const { return domain + " " + std::to_string(code) + ": " + message; }
};

}  // namespace platform::sdk
