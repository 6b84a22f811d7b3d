#pragma once
// The mobile-ads SDK's user-messaging service: whether a privacy consent form
// must be shown, showing it, and whether ads may be requested.
//
// Rules:
// - Callbacks come later, on the main thread, during a frame, exactly once
//   per call: with no error, or with a FormError.
// - Status, form availability and CanRequestAds reflect the last successful
//   update and the player's answer.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/sdk_backend.h"

namespace platform::sdk {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

inline const char* ToString(ConsentStatus s) {
  switch (s) {
    case ConsentStatus::Unknown: return "unknown";
    case ConsentStatus::NotRequired: return "not_required";
    case ConsentStatus::Required: return "required";
    case ConsentStatus::Obtained: return "obtained";
  }
  return "unknown";
}

// What the game tells the consent service when it asks for an update.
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

// Why a consent update or form failed.
struct FormError {
  int code = 0;
  std::string message;

  static constexpr int kInternal = 1;
  static constexpr int kNetwork = 2;
  static constexpr int kInvalidOperation = 3;
};

// The simulated consent form as the UI draws it.
struct ConsentFormState {
  // Seconds until the form answers itself (headless); negative: it waits for the player.
  double secondsUntilAutoAnswer = -1;
};

class ConsentService : public SdkBackend {
 public:
  using Done = std::function<void(std::optional<FormError> error)>;

  virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Done done) = 0;
  virtual ConsentStatus GetConsentStatus() const = 0;
  virtual bool IsConsentFormAvailable() const = 0;
  // Shows the form when the status is Required; `dismissed` runs when it has
  // been answered, at once (next frame) when no form is needed.
  virtual void LoadAndShowConsentFormIfRequired(Done dismissed) = 0;
  virtual bool CanRequestAds() const = 0;
};

}  // namespace platform::sdk
