#pragma once
// The resume interstitial: when the player comes back to the app after
// leaving it, ask the ad facade for an interstitial (it applies its own
// gates). One real pause and resume gives at most one request.
//
// The first ResumeAds of the process keeps its object across scene loads, so
// the rule holds in every scene (returning in the middle of a drink is the
// common case); a later one destroys its own scene object.
#include "platform/core/component.h"
#include "platform/core/object.h"

class ResumeAds : public platform::Component {
 public:
  // The live one, or nullptr.
  static ResumeAds* Instance() { return s_instance.Get(); }

  bool isApplicationPaused = false;

  void OnAppExited();
  void OnAppEntered();

  void Awake() override;
  void OnApplicationPause(bool paused) override;

 private:
  static inline platform::Handle<ResumeAds> s_instance;
};
