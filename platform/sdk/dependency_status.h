#pragma once
namespace platform::sdk {

// The result of the analytics service's dependency check. Only Available
// lets the game log.
enum class DependencyStatus { Available, UnavailableMissing, UnavailableUpdateRequired, UnavailableOther };

inline const char* ToString(DependencyStatus s) {
  switch (s) {
    case DependencyStatus::Available:
      return "available";
    case DependencyStatus::UnavailableMissing:
      return "unavailable_missing";
    case DependencyStatus::UnavailableUpdateRequired:
      return "unavailable_update_required";
    case DependencyStatus::UnavailableOther:
      return "unavailable_other";
  }
  return "unavailable_other";
}

}  // namespace platform::sdk
