/*
 * Takes the launch through consent to the first ad as a chain of SDK callbacks: Update sends the
 * request once, RunConsentUpdate handles the answer, OnFormDismissed judges the result and LoadAds
 * starts the ads SDK. The steps after Update are static and carry a handle to the component, so
 * the chain can finish after the component has gone; SetPhase then does nothing.
 */
#include "ads/gdpr_script.h"

#include "ads/app_open_ad_manager.h"
#include "core/event_dispatcher.h"
#include "core/player_prefs_save.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/sdk/sdk_services.h"

namespace {

platform::sdk::SdkServices& Sdk() { return platform::sdk::SdkServices::Of(platform::Engine::Current()); }

}  // namespace

const char* GDPRScript::ToString(Phase phase) {
  switch (phase) {
    case Phase::WaitingForGate: return "waiting_for_gate";
    case Phase::Updating: return "updating";
    case Phase::Form: return "form";
    case Phase::AdsStarted: return "ads_started";
    case Phase::NoAds: return "no_ads";
  }
  return "waiting_for_gate";
}

void GDPRScript::Start() {
  request = {};
  request.tagForUnderAgeOfConsent = false;
  request.debug.geography = platform::sdk::ConsentRequestParameters::DebugGeography::Eea;
  request.debug.testDeviceHashedIds.clear();
}

void GDPRScript::Update() {
  if (checkInit || !PlayerPrefsSave::IsAcceptNotiAndroid13()) return;
  // Set before the request, because Update runs each frame and the answer may come later;
  // otherwise the frames in between would send more requests.
  checkInit = true;
  phase_ = Phase::Updating;
  platform::Handle<GDPRScript> self(this);
  Sdk().Consent().RequestConsentInfoUpdate(request, [self](std::optional<platform::sdk::FormError> error) {
    // Read when the answer arrives, not when it was asked for: the component may have gone or its
    // object may have been deactivated in between.
    const bool active = self && self->Owner() && self->Owner()->ActiveInHierarchy();
    RunConsentUpdate(self, active, std::move(error));
  });
}

void GDPRScript::OnConsentInfoUpdated(std::optional<platform::sdk::FormError> consentError) {
  RunConsentUpdate(platform::Handle<GDPRScript>(this), Owner() && Owner()->ActiveInHierarchy(),
                   std::move(consentError));
}

void GDPRScript::RunConsentUpdate(platform::Handle<GDPRScript> self, bool objectActive,
                                  std::optional<platform::sdk::FormError> consentError) {
  if (consentError) {
    // Without consent information the ads still start, just without a form.
    SetPhase(self, Phase::AdsStarted);
    LoadAds();
    platform::Log::Info("consent: update failed: ", consentError->message);
    return;
  }
  SetPhase(self, Phase::Form);
  // Posted before the SDK decides whether a form is due, so it goes out even when none is.
  // OnFormDismissed posts false without looking at objectActive, so a listener may get a false
  // with no true before it.
  if (objectActive) EventDispatcher::Instance().PostEvent(EventID::OnShowGDPR, true);
  Sdk().Consent().LoadAndShowConsentFormIfRequired(
      [self](std::optional<platform::sdk::FormError> formError) { OnFormDismissed(self, std::move(formError)); });
}

void GDPRScript::OnFormDismissed(platform::Handle<GDPRScript> self, std::optional<platform::sdk::FormError> formError) {
  if (formError) {
    platform::Log::Info("consent: form failed: ", formError->message, "; no mobile ads in this launch");
    SetPhase(self, Phase::NoAds);
    EventDispatcher::Instance().PostEvent(EventID::OnShowGDPR, false);
    return;
  }
  // Sent before CanRequestAds is tested, so listeners learn that the form is over whether or not
  // ads are allowed.
  EventDispatcher::Instance().PostEvent(EventID::OnShowGDPR, false);
  if (Sdk().Consent().CanRequestAds()) {
    SetPhase(self, Phase::AdsStarted);
    LoadAds();
  } else {
    SetPhase(self, Phase::NoAds);
  }
}

void GDPRScript::LoadAds() {
  EventDispatcher::Instance().PostEvent(EventID::OnRetryCheckInternet);
  // LoadAOA has to wait for this completion, as it asks for nothing while the SDK has not started.
  Sdk().MobileAds().Initialize(
      [](const platform::sdk::MobileAdsInitStatus&) { AppOpenAdManager::Instance().LoadAOA(); });
}

void GDPRScript::SetPhase(const platform::Handle<GDPRScript>& self, Phase phase) {
  if (GDPRScript* live = self.Get()) live->phase_ = phase;
}
