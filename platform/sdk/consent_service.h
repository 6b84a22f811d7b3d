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

#include "platform/sdk/consent_request_parameters.h"
#include "platform/sdk/consent_status.h"
#include "platform/sdk/form_error.h"
#include "platform/sdk/sdk_backend.h"

namespace platform::sdk {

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
