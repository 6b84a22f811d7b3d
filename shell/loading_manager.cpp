/*
 * Steps the launch overlay through a chain of delayed calls: logo delay, logo fade, connection
 * check, loading bar, then a wait for the app-open ad. Nothing starts until Update sees the
 * notification permission flag, and once finishAnimLoading is set Update decides each frame
 * between the ad and the home screen. The dispatcher reports ad loads and the consent form, and a
 * fallback timer ends the wait if no ad arrives. Leaving is announced with OnShowHomeScene;
 * OnDisable then cleans up and records that the first open is over.
 */
#include "shell/loading_manager.h"

#include <exception>

#include "ads/ads_control.h"
#include "ads/app_open_ad_manager.h"
#include "analytics/remote_config_control.h"
#include "core/event_dispatcher.h"
#include "core/player_prefs_save.h"
#include "core/util.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_tween.h"
#include "shell/ui_controller.h"
#include "shell/ui_no_internet.h"

namespace {

platform::KeyValueStore& Store() { return platform::Engine::Current().Store(); }

struct OpenAdSwitches {
  bool showOpenAds = false;
  bool showOpenAdsFirstOpen = false;
};

// The remote values, or their code defaults while no remote configuration lives.
OpenAdSwitches Switches() {
  if (const RemoteConfigControl* remote = RemoteConfigControl::Instance())
    return {remote->show_open_ads, remote->show_open_ads_first_open};
  // With no remote configuration both switches are off, so Update goes home as soon as the loading
  // bar step has run.
  return {};
}

// Logs and swallows whatever the step throws, so the clean-up that follows it still runs.
template <class Fn>
void Quietly(const char* what, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    platform::Log::Info("loading: ", what, " failed: ", e.what());
  } catch (...) {
    platform::Log::Info("loading: ", what, " failed");
  }
}

}  // namespace

// A missing key reads as 1, so a fresh install counts as the first open until OnDisable stores 0.
bool LoadingManager::FIRSTOPENAPP() { return Store().GetInt(KEYFIRSTOPENAPP, 1) == 1; }
void LoadingManager::FIRSTOPENAPP(bool value) { Store().SetInt(KEYFIRSTOPENAPP, value ? 1 : 0); }

void LoadingManager::Awake() {
  if (platform::ui::CanvasGroup* logo = canvasGroupLogo.Get()) logo->Alpha(0);
}

void LoadingManager::OnEnable() {
  // Switched on: from here it waits for the gate (its start does the rest).
  if (state_ == LoadingState::Off) state_ = LoadingState::WaitingForPermission;
  EventDispatcher::Instance().RegisterListener(EventID::OnLoadSuccessAOA,
                                               EventHandler::Of(this, &LoadingManager::OnLoadSuccessAOA));
  EventDispatcher::Instance().RegisterListener(EventID::OnShowGDPR,
                                               EventHandler::Of(this, &LoadingManager::OnShowGDPR));
}

void LoadingManager::Start() {
  // The home screen shows the overlay only once per process.
  Util::FirstOpen() = false;
  AdsControl::Instance().Banner(false);
  // Only a stored 1 turns this on; a missing key reads as 0.
  AdsControl::IsCanShowResume() = Store().GetInt("IsCanShowResume", 0) == 1;
  state_ = LoadingState::WaitingForPermission;
}

void LoadingManager::Update() {
  // checkInit latches, so the sequence starts once even though the permission flag stays true on
  // later frames.
  if (!checkInit && PlayerPrefsSave::IsAcceptNotiAndroid13()) {
    checkInit = true;
    Loading();
  }
  if (!finishAnimLoading) return;
  const OpenAdSwitches switches = Switches();
  if (!switches.showOpenAds) {
    GoToHome();
    return;
  }
  if (!loadedAOA) return;  // the ad or the fallback decides
  if (!FIRSTOPENAPP() || switches.showOpenAdsFirstOpen) {
    ShowAOA();
    return;
  }
  // The very first open of the app shows no app-open ad unless asked to.
  GoToHome();
}

// Schedules one step of the sequence in game time, so a time scale of 0 holds it. The handle lets
// the callback find nothing if the component is gone, and targeting the owner's id ends the tween
// together with that object.
platform::TweenHandle LoadingManager::DelayedCall(float seconds, void (LoadingManager::*step)()) {
  platform::Handle<LoadingManager> self(this);
  platform::TweenHandle handle = platform::tween::DelayedCall(
      seconds,
      [self, step] {
        if (LoadingManager* live = self.Get()) (live->*step)();
      },
      /*ignoreTimeScale=*/false);
  if (Owner()) handle.SetTarget(Owner()->Id());
  return handle;
}

void LoadingManager::Loading() {
  if (Owner()) Owner()->SetActive(true);
  state_ = LoadingState::LogoDelay;
  animLoadingTween = DelayedCall(kLogoDelay, &LoadingManager::FadeInLogo);
}

void LoadingManager::FadeInLogo() {
  state_ = LoadingState::LogoFade;
  platform::ui::CanvasGroup* logo = canvasGroupLogo.Get();
  // A missing fade group must not strand the launch, so the sequence carries on as if the fade had
  // finished.
  if (!logo) {
    platform::Log::Error("loading: the overlay has no logo fade group");
    OnLogoShown();
    return;
  }
  platform::Handle<LoadingManager> self(this);
  platform::tween::Fade(logo, 1, kLogoFade).OnComplete([self] {
    if (LoadingManager* live = self.Get()) live->OnLogoShown();
  });
}

void LoadingManager::OnLogoShown() {
  // The one point of the sequence where the connection is checked.
  UINoInternet* panel = UINoInternet::Instance();
  if (!panel) platform::Log::Error("loading: no no-internet panel in the scene");
  // The check only shows or hides the panel; the next step is scheduled in either case. While the
  // panel is up during that delay, State reports OfflineHold.
  if (Util::isInternetConection()) {
    if (panel) panel->Hide();
  } else if (panel) {
    panel->Show();
  }
  state_ = LoadingState::PreLoadDelay;
  DelayedCall(kPreLoadDelay, &LoadingManager::StartLoadingBar);
}

void LoadingManager::StartLoadingBar() {
  Scrips::V2::UIController::Instance().LoadScene();
  // From the next Update on, this flag lets the ad decision be made; the fallback timer is started
  // in the same call, so the wait has an end even if no load is ever reported.
  finishAnimLoading = true;
  state_ = LoadingState::WaitingForAd;
  StartDelayLoadShowAOA();
}

void LoadingManager::StartDelayLoadShowAOA() {
  platform::Handle<LoadingManager> self(this);
  delayLoadShowAOA = platform::tween::DelayedCall(
      kAdFallback,
      [self] {
        LoadingManager* live = self.Get();
        // An ad that has loaded by now is left to Update; otherwise the player goes home without
        // one.
        if (live && !live->loadedAOA) live->GoToHome();
      },
      /*ignoreTimeScale=*/false);
  if (Owner()) delayLoadShowAOA.SetTarget(Owner()->Id());
  if (animLoadingTween.IsActive()) animLoadingTween.Kill();
}

void LoadingManager::OnLoadSuccessAOA(const EventParam& payload) {
  // A false payload means that the load failed, and another is requested. A true one latches
  // loadedAOA and drops the listener, as no further report is needed.
  if (!payload.AsBool()) {
    AppOpenAdManager::Instance().LoadAOA();
    return;
  }
  loadedAOA = true;
  Quietly("unregistering OnLoadSuccessAOA", [this] {
    EventDispatcher::Instance().RemoveListener(EventID::OnLoadSuccessAOA,
                                               EventHandler::Of(this, &LoadingManager::OnLoadSuccessAOA));
  });
}

void LoadingManager::ShowAOA() {
  AppOpenAdManager& ads = AppOpenAdManager::Instance();
  if (!ads.IsAdAvailable()) return;  // asked again next frame
  // Cleared before the ad is shown, because Update would otherwise come back here on the following
  // frame and ask for it again.
  finishAnimLoading = false;
  state_ = LoadingState::ShowingAd;
  ads.ShowAdIfAvailable();
  // The ad now decides when the overlay ends, so the fallback must not send the player home
  // underneath it.
  if (delayLoadShowAOA.IsActive()) delayLoadShowAOA.Kill();
}

void LoadingManager::GoToHome() {
  finishAnimLoading = false;
  if (delayLoadShowAOA.IsActive()) delayLoadShowAOA.Kill();
  state_ = LoadingState::GoneHome;
  // Posted last, with the flag, timer and state already settled: Homemanager answers by switching
  // the overlay off, which leads to OnDisable and the Closed state, and a later write here could
  // overwrite that.
  EventDispatcher::Instance().PostEvent(EventID::OnShowHomeScene);
}

void LoadingManager::OnShowGDPR(const EventParam& payload) {
  platform::Log::Info("loading: consent form ", payload.AsBool() ? "up" : "down", ", finishAnimLoading ",
                      finishAnimLoading);
  // Freezing game time while the form is up also holds the delays, the logo fade and the ad
  // fallback, since they all run in scaled time. They go on from where they were when the scale
  // returns to 1.
  platform::Engine::Current().GetTime().TimeScale(payload.AsBool() ? 0.f : 1.f);
}

void LoadingManager::OnDisable() {
  Quietly("unregistering the overlay's handlers", [this] {
    // The ad listener may already have been removed by a successful load; both are removed here
    // for the case where the overlay closes earlier.
    if (!EventDispatcher::HasInstance()) return;
    EventDispatcher::Instance().RemoveListener(EventID::OnLoadSuccessAOA,
                                               EventHandler::Of(this, &LoadingManager::OnLoadSuccessAOA));
    EventDispatcher::Instance().RemoveListener(EventID::OnShowGDPR,
                                               EventHandler::Of(this, &LoadingManager::OnShowGDPR));
  });
  if (delayLoadShowAOA.IsActive()) delayLoadShowAOA.Kill();
  // Stored only at closing, so Update still sees the first open as such for the whole of the first
  // sequence.
  FIRSTOPENAPP(false);
  state_ = LoadingState::Closed;
}

// OfflineHold is never stored: it is derived from the panel being visible during the pre-load
// delay and disappears by itself once the panel is hidden.
LoadingState LoadingManager::State() const {
  if (state_ == LoadingState::PreLoadDelay) {
    const UINoInternet* panel = UINoInternet::Instance();
    if (panel && panel->IsShowing()) return LoadingState::OfflineHold;
  }
  return state_;
}
