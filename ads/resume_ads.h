#pragma once
// The resume interstitial: when the player comes back to the app after
// leaving it, ask the ad facade for an interstitial (it applies its own
// gates). One real pause and resume gives at most one request.
//
// The first ResumeAds of the process keeps its object across scene loads, so
// the rule holds in every scene (returning in the middle of a drink is the
// common case); a later one destroys its own scene object.
#include "core/one_instance.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

class ResumeAds
    : public Scrips::GameManagement::OneInstance<ResumeAds, Scrips::GameManagement::InstanceRule::FirstSurvives> {
 public:
  bool isApplicationPaused = false;

  void OnAppExited();
  void OnAppEntered();

  void OnApplicationPause(bool paused) override;
};
