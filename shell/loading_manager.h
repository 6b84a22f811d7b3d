#pragma once
// The launch's logo overlay: waits for the notification gate, fades the logo
// in, checks the connection, starts the loading bar, then shows the app-open
// ad or goes on to the home screen (OnShowHomeScene). Every delay is game
// time, so the no-internet panel and the consent form (both time scale 0)
// hold the sequence where it is. The home screen switches the overlay on at
// its first visit of the process and off on the first OnShowHomeScene.
#include "core/event_param.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/tween/tween_manager.h"
#include "shell/loading_state.h"

namespace platform::ui {
class CanvasGroup;
}

class LoadingManager : public platform::Component {
 public:
  static constexpr const char* KEYFIRSTOPENAPP = "KEYFIRSTOPENAPP";
  // True until the first loading sequence on the device has ended (a
  // missing key reads true).
  static bool FIRSTOPENAPP();
  static void FIRSTOPENAPP(bool value);

  // Waits, in seconds of game time.
  static constexpr float kLogoDelay = 0.3f;
  static constexpr float kLogoFade = 2.2f;
  static constexpr float kPreLoadDelay = 0.5f;
  static constexpr float kAdFallback = 10.f;

  platform::Handle<platform::ui::CanvasGroup> canvasGroupLogo;
  // From the loading bar's start until the sequence shows the ad or goes home.
  bool finishAnimLoading = false;
  bool loadedAOA = false;
  platform::TweenHandle delayLoadShowAOA;  // the fallback home
  platform::TweenHandle animLoadingTween;  // the wait before the logo fades in
  bool checkInit = false;

  void Loading();
  void OnLoadSuccessAOA(const EventParam& payload);
  void OnShowGDPR(const EventParam& payload);
  void StartDelayLoadShowAOA();
  void ShowAOA();
  void GoToHome();

  LoadingState State() const;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void FadeInLogo();
  void OnLogoShown();
  void StartLoadingBar();
  platform::TweenHandle DelayedCall(float seconds, void (LoadingManager::*step)());

  LoadingState state_ = LoadingState::Off;
};
