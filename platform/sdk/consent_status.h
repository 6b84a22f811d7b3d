/*
 * Gives each consent state a lower-case text, e.g. NotRequired becomes "not_required"; a value
 * outside the enum reads "unknown", like Unknown itself.
 */
#pragma once
namespace platform::sdk {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

inline const char* ToString(ConsentStatus s) {
  switch (s) {
    case ConsentStatus::Unknown:
      return "unknown";
    case ConsentStatus::NotRequired:
      return "not_required";
    case ConsentStatus::Required:
      return "required";
    case ConsentStatus::Obtained:
      return "obtained";
  }
  return "unknown";
}

}  // namespace platform::sdk
