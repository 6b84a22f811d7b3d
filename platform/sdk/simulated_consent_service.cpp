/*
 * Plays the consent flow: an update decides whether consent is needed, a form may then be shown,
 * and Answer closes it and records the choice. RequestConsentInfoUpdate has to succeed before
 * LoadAndShowConsentFormIfRequired can show anything. Callbacks are scheduled on timeline_ instead
 * of being called directly. formUp_ covers loading and display, formShown_ display alone.
 */
#include "platform/sdk/simulated_consent_service.h"

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace platform::sdk {

SimulatedConsentService::SimulatedConsentService(Engine& engine, Options options)
    : files_(engine.Files()), options_(options), timeline_(engine.GetTime()) {
  if (options_.remember) LoadStored();
}

void SimulatedConsentService::LoadStored() {
  auto text = files_.ReadText(kFileName);
  if (!text) return;  // never answered
  // The `false` turns parse exceptions off, so broken text yields a discarded value, which the
  // check below catches.
  auto parsed = nlohmann::json::parse(*text, nullptr, false);
  std::string answer;
  if (!parsed.is_discarded() && parsed.is_object() && parsed.contains("answer") && parsed["answer"].is_string())
    answer = parsed["answer"].get<std::string>();
  if (answer != "accepted" && answer != "declined") {
    Log::Warn("consent: ", kFileName, " is malformed; the player will be asked again");
    return;
  }
  // Does not touch status_; the next successful update turns the stored answer into a status.
  stored_ = answer;
}

// status_ keeps its value until the next update, so an Obtained status outlasts the forgotten
// answer for a while.
void SimulatedConsentService::ForgetStoredAnswer() {
  stored_.clear();
  if (files_.Exists(kFileName)) files_.Remove(kFileName);
}

void SimulatedConsentService::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Done done) {
  timeline_.After(options_.updateSeconds, [this, parameters, done = std::move(done)] {
    // Returns before any state changes, so the result of an earlier successful update still holds.
    if (options_.failUpdate) {
      Log::Warn("consent: update failed (simulated network error)");
      if (done) done(FormError{FormError::kNetwork, "consent information could not be updated"});
      return;
    }
    using Geo = ConsentRequestParameters::DebugGeography;
    // A test device's debug geography replaces the region setting: Eea means needed even if the
    // setting says no, and a value other than Eea and Disabled means not needed even if it says
    // yes.
    bool needs = options_.regionNeedsConsent;
    if (options_.testDevice && parameters.debug.geography != Geo::Disabled)
      needs = parameters.debug.geography == Geo::Eea;
    updated_ = true;
    formAvailable_ = needs;
    // NotRequired wins over a stored answer. A stored "declined" gives Obtained just as "accepted"
    // does.
    status_ = !needs ? ConsentStatus::NotRequired : stored_.empty() ? ConsentStatus::Required : ConsentStatus::Obtained;
    Log::Info("consent: updated, status ", ToString(status_),
              parameters.tagForUnderAgeOfConsent ? " (tagged under the age of consent)" : "");
    if (done) done(std::nullopt);
  });
}

void SimulatedConsentService::LoadAndShowConsentFormIfRequired(Done dismissed) {
  if (formUp_) {
    timeline_.After(0, [dismissed = std::move(dismissed)] {
      if (dismissed) dismissed(FormError{FormError::kInvalidOperation, "a consent form is already on screen"});
    });
    return;
  }
  if (!updated_) {
    timeline_.After(0, [dismissed = std::move(dismissed)] {
      if (dismissed) dismissed(FormError{FormError::kInvalidOperation, "consent information was not updated"});
    });
    return;
  }
  // Nothing to ask, which counts as success: the callback gets no error.
  if (status_ != ConsentStatus::Required) {
    timeline_.After(0, [dismissed = std::move(dismissed)] {
      if (dismissed) dismissed(std::nullopt);
    });
    return;
  }
  formUp_ = true;  // loading counts: a second call must not start another form
  // `mutable` lets the callback be moved out of the capture; in a const lambda std::move would
  // copy it.
  timeline_.After(options_.formLoadSeconds, [this, dismissed = std::move(dismissed)]() mutable {
    if (options_.failForm) {
      // Cleared so that a later call can try again; status_ is still Required.
      formUp_ = false;
      Log::Warn("consent: the form could not load (simulated)");
      if (dismissed) dismissed(FormError{FormError::kInternal, "the consent form could not load"});
      return;
    }
    dismissed_ = std::move(dismissed);
    formShown_ = true;
    if (options_.autoAnswer)
      autoAnswer_ = timeline_.After(options_.autoAnswerSeconds, [this] { Answer(options_.autoAnswerAccepts); });
  });
}

// Empty while the form is still loading. A value of -1 seconds means that no automatic answer is
// pending.
std::optional<ConsentFormState> SimulatedConsentService::Form() const {
  if (!formShown_) return std::nullopt;
  ConsentFormState state;
  state.secondsUntilAutoAnswer = timeline_.IsPending(autoAnswer_) ? timeline_.SecondsLeft(autoAnswer_) : -1;
  return state;
}

bool SimulatedConsentService::Answer(bool accepted) {
  if (!formShown_) return false;
  formShown_ = false;
  formUp_ = false;
  // A player who answers after 1 of 2 seconds must stop the timer, or it could answer a form shown
  // later.
  timeline_.Cancel(autoAnswer_);
  // Declining is an answer too: the status is Obtained either way, and ads
  // may be requested (without personalisation, which the game never asks about).
  status_ = ConsentStatus::Obtained;
  // Set even when `remember` is off, so later updates of this object still see an answer.
  stored_ = accepted ? "accepted" : "declined";
  if (options_.remember && !files_.WriteText(kFileName, nlohmann::json{{"answer", stored_}}.dump(2) + "\n"))
    Log::Warn("consent: could not store the answer in ", kFileName);
  Log::Info("consent: the player ", accepted ? "accepted" : "declined");
  // Moved out and cleared first, so the member is free for another form and the callback is
  // scheduled once.
  Done done = std::move(dismissed_);
  dismissed_ = nullptr;
  timeline_.After(0, [done = std::move(done)] {
    if (done) done(std::nullopt);
  });
  return true;
}

// While the status is Required this stays false, until Answer sets it to Obtained.
bool SimulatedConsentService::CanRequestAds() const {
  return status_ == ConsentStatus::Obtained || status_ == ConsentStatus::NotRequired;
}

}  // namespace platform::sdk
