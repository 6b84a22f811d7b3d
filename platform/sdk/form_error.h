#pragma once
#include <string>

namespace platform::sdk {

// Why a consent update or form failed.
struct FormError {
  int code = 0;
  std::string message;

  static constexpr int kInternal = 1;
  static constexpr int kNetwork = 2;
  static constexpr int kInvalidOperation = 3;
};

}  // namespace platform::sdk
