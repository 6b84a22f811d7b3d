/*
 * Holds each callback until a test completes it, so the test picks the moment and the outcome.
 * Updates and forms wait in separate first-in, first-out queues. Completing one leaves the stored
 * status and CanRequestAds untouched, so a test sets those beforehand if the callback reads them.
 */
#include "platform/sdk/fake_consent_service.h"

namespace platform::sdk {
namespace {

const char* ToString(ConsentRequestParameters::DebugGeography g) {
  switch (g) {
    case ConsentRequestParameters::DebugGeography::Disabled: return "disabled";
    case ConsentRequestParameters::DebugGeography::Eea: return "eea";
    case ConsentRequestParameters::DebugGeography::NotEea: return "not_eea";
  }
  return "disabled";
}

}  // namespace

void FakeConsentService::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Done done) {
  calls_.Record("RequestConsentInfoUpdate",
                nlohmann::json::array({parameters.tagForUnderAgeOfConsent, ToString(parameters.debug.geography),
                                       parameters.debug.testDeviceHashedIds}));
  updates_.push_back(std::move(done));
}

void FakeConsentService::LoadAndShowConsentFormIfRequired(Done dismissed) {
  calls_.Record("LoadAndShowConsentFormIfRequired");
  forms_.push_back(std::move(dismissed));
}

bool FakeConsentService::CompleteInfoUpdate(std::optional<FormError> error) {
  if (updates_.empty()) return false;
  Done done = std::move(updates_.front());
  // Removed before the call, so a callback that asks for another update queues a new entry instead
  // of disturbing this one.
  updates_.pop_front();
  if (done) done(std::move(error));
  return true;
}

bool FakeConsentService::CompleteForm(std::optional<FormError> error) {
  if (forms_.empty()) return false;
  Done done = std::move(forms_.front());
  forms_.pop_front();
  // An empty callback still counts as completed.
  if (done) done(std::move(error));
  return true;
}

}  // namespace platform::sdk
