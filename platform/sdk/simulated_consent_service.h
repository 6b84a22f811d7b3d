#pragma once
// The consent service of the desktop and headless builds. A form is needed
// when the settings put the player in a region that needs one (or, on a test
// device, when the request's debug geography says so). The form's state is
// exposed for the UI, with Accept/Decline for the player; headless it answers
// itself after a delay. The answer is kept in `consent.json` in the data
// folder, so a later launch does not ask again.
#include <optional>
#include <string>

#include "platform/sdk/consent_service.h"
#include "platform/sdk/report_timeline.h"

namespace platform {
class DataFolder;
class Engine;
}  // namespace platform

namespace platform::sdk {

class SimulatedConsentService final : public ConsentService {
 public:
  static constexpr const char* kFileName = "consent.json";

  struct Options {
    bool regionNeedsConsent = false;
    bool testDevice = false;  // honour the request's debug geography
    double updateSeconds = 0.5;
    double formLoadSeconds = 0.3;
    bool failUpdate = false;  // the update reports a network error
    bool failForm = false;    // the form cannot load
    bool autoAnswer = true;   // headless
    double autoAnswerSeconds = 2.0;
    bool autoAnswerAccepts = true;
    bool remember = true;  // keep the answer in the data folder
  };

  SimulatedConsentService(Engine& engine, Options options);

  void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Done done) override;
  ConsentStatus GetConsentStatus() const override { return status_; }
  bool IsConsentFormAvailable() const override { return formAvailable_; }
  void LoadAndShowConsentFormIfRequired(Done dismissed) override;
  bool CanRequestAds() const override;
  void Pump() override { timeline_.Pump(); }

  // The form on screen, if any, and the player's answers (false: no form up).
  std::optional<ConsentFormState> Form() const;
  bool Accept() { return Answer(true); }
  bool Decline() { return Answer(false); }
  // The stored answer: "accepted", "declined" or "" (none).
  const std::string& StoredAnswer() const { return stored_; }
  void ForgetStoredAnswer();

 private:
  bool Answer(bool accepted);
  void LoadStored();

  DataFolder& files_;
  Options options_;
  ReportTimeline timeline_;
  ConsentStatus status_ = ConsentStatus::Unknown;
  bool formAvailable_ = false;
  bool updated_ = false;
  bool formUp_ = false;     // loading or on screen
  bool formShown_ = false;  // on screen
  ReportTimeline::EntryId autoAnswer_ = 0;
  Done dismissed_;
  std::string stored_;
};

}  // namespace platform::sdk
