#pragma once
// The analytics service: a dependency check, then events with typed
// parameters, user properties and a user id.
//
// Rules:
// - CheckAndFixDependenciesAsync returns at once and calls `done` ON A WORKER
//   THREAD, never the main thread. Whatever `done` writes must be safe to read
//   from the main thread (an atomic word); the game polls it each frame.
// - Everything else is main thread only and never fails towards the caller.
// - LogEvent by name alone and LogEvent with an empty list are different calls.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/sdk/sdk_backend.h"

namespace platform::sdk {

// The analytics service's standard event and parameter names used by the game.
namespace analytics_names {

inline constexpr const char* kEventLevelUp = "level_reached";
inline constexpr const char* kParameterCharacter = "character_name";
inline constexpr const char* kParameterLevel = "level_number";
inline constexpr const char* kEventEarnVirtualCurrency = "currency_earned";
inline constexpr const char* kEventSpendVirtualCurrency = "currency_spent";
inline constexpr const char* kParameterValue = "amount";
inline constexpr const char* kParameterVirtualCurrencyName = "currency_name";

}  // namespace analytics_names

// One typed parameter of an analytics event: text, a 64-bit integer or a double.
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

// The result of the analytics service's dependency check. Only Available
// lets the game log.
enum class DependencyStatus { Available, UnavailableMissing, UnavailableUpdateRequired, UnavailableOther };

inline const char* ToString(DependencyStatus s) {
  switch (s) {
    case DependencyStatus::Available: return "available";
    case DependencyStatus::UnavailableMissing: return "unavailable_missing";
    case DependencyStatus::UnavailableUpdateRequired: return "unavailable_update_required";
    case DependencyStatus::UnavailableOther: return "unavailable_other";
  }
  return "unavailable_other";
}

class AnalyticsService : public SdkBackend {
 public:
  using DependencyCheckDone = std::function<void(DependencyStatus)>;

  virtual void CheckAndFixDependenciesAsync(DependencyCheckDone done) = 0;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetUserId(const std::string& id) = 0;
};

}  // namespace platform::sdk
