#pragma once
// The consent step of the launch: once the notification gate is open, ask
// the mobile-ads SDK's user-messaging service whether a consent form is due,
// show it when it is (OnShowGDPR true while it is up: the loading screen
// freezes game time), and only then start the mobile-ads SDK and ask for the
// first app-open ad. It runs once per component; the loading overlay carries
// it, so it runs once per launch.
//
// The SDK's answers may come after this component has gone (the player left
// the home screen); the sequence still goes on to the end, and only the
// "form is up" announcement needs the component's object to be active.
#include <optional>

#include "platform/core/component.h"
#include "platform/sdk/consent_service.h"

class GDPRScript : public platform::Component {
 public:
  enum class Phase { WaitingForGate, Updating, Form, AdsStarted, NoAds };

  platform::sdk::ConsentRequestParameters request;
  bool checkInit = false;

  // Continuation of the consent-information update.
  void OnConsentInfoUpdated(std::optional<platform::sdk::FormError> consentError);
  // Posts OnRetryCheckInternet and starts the mobile-ads SDK; the first
  // app-open ad is requested when it has started.
  static void LoadAds();

  // Where this component's sequence is (state dumps).
  Phase CurrentPhase() const { return phase_; }
  static const char* ToString(Phase phase);

  void Start() override;
  void Update() override;

 private:
  static void RunConsentUpdate(platform::Handle<GDPRScript> self, bool objectActive,
                               std::optional<platform::sdk::FormError> consentError);
  static void OnFormDismissed(platform::Handle<GDPRScript> self, std::optional<platform::sdk::FormError> formError);
  static void SetPhase(const platform::Handle<GDPRScript>& self, Phase phase);

  Phase phase_ = Phase::WaitingForGate;
};
