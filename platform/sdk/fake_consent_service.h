#pragma once
// The consent service for tests: records every call, answers queries as the
// test sets them and holds each callback until the test completes it:
//   fake.SetConsentStatus(ConsentStatus::Required);
//   fake.CompleteInfoUpdate(std::nullopt);
//   fake.CompleteForm(FormError{FormError::kInternal, "no form"});
#include <deque>

#include "platform/sdk/call_log.h"
#include "platform/sdk/consent_service.h"

namespace platform::sdk {

class FakeConsentService final : public ConsentService {
 public:
  void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Done done) override;
  ConsentStatus GetConsentStatus() const override { return status_; }
  bool IsConsentFormAvailable() const override { return formAvailable_; }
  void LoadAndShowConsentFormIfRequired(Done dismissed) override;
  bool CanRequestAds() const override { return canRequestAds_; }

  CallLog& Calls() { return calls_; }
  void SetConsentStatus(ConsentStatus status) { status_ = status; }
  void SetConsentFormAvailable(bool available) { formAvailable_ = available; }
  void SetCanRequestAds(bool can) { canRequestAds_ = can; }
  // The oldest pending callback of each kind; false when none is pending.
  bool CompleteInfoUpdate(std::optional<FormError> error);
  bool CompleteForm(std::optional<FormError> error);
  size_t PendingInfoUpdates() const { return updates_.size(); }
  size_t PendingForms() const { return forms_.size(); }

 private:
  CallLog calls_;
  ConsentStatus status_ = ConsentStatus::Unknown;
  bool formAvailable_ = false;
  bool canRequestAds_ = true;
  std::deque<Done> updates_, forms_;
};

}  // namespace platform::sdk
