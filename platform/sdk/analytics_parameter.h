#pragma once
// One typed parameter of an analytics event: text, a 64-bit integer or a double.
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

namespace platform::sdk {

struct AnalyticsParameter {
  using Value = std::variant<std::string, int64_t, double>;

  AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
  AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
  template <class I>
  requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) AnalyticsParameter(std::string n, I v)
      : name(std::move(n)), value(static_cast<int64_t>(v)) {}
  AnalyticsParameter(std::string n, double v) : name(std::move(n)), value(v) {}
  // The service has no boolean parameters; say what to send instead.
  AnalyticsParameter(std::string n, bool v) = delete;

  std::string name;
  Value value;
};

}  // namespace platform::sdk
