#include "gameplay/popup_end_game.h"

#include "ads/ads_control.h"
#include "analytics/attribution_helper.h"
#include "core/event_dispatcher.h"
#include "core/event_dispatcher_extension.h"
#include "core/game_random.h"
#include "core/player_prefs_save.h"
#include "gameplay/game_play.h"
#include "gameplay/shake_detection.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics2d.h"
#include "platform/tween/tween.h"
#include "shell/ui_controller.h"

namespace Scrips::V2 {

void PopupEndGame::OnEnable() {
  _isClosing = false;
  // Bound when the popup opens, not when it first starts: Start runs a frame
  // later, when the drink screen may already have been loaded again.
  _emptied = platform::Handle<GamePlay>(GamePlay::Live());
  EventDispatcherExtension::RegisterListener(*this, EventID::ReturnHome, &PopupEndGame::CloseOnLeaving);
  Show();
}

void PopupEndGame::OnDisable() {
  if (EventDispatcher::HasInstance())
    EventDispatcherExtension::RemoveListener(*this, EventID::ReturnHome, &PopupEndGame::CloseOnLeaving);
}

void PopupEndGame::CloseOnLeaving() {
  // The popup canvas outlives the scene: left open, the popup would stand on
  // the home screen.
  if (_isClosing) return;
  _isClosing = true;
  UIController::Instance().ClosePopup(Owner());
}

// Home closes the popup through its event; a drink screen left any other way
// (a scene switched from outside) must not leave it standing over the home
// screen, where its Again button has nothing to do, nor over a drink screen
// loaded again, where Again would set the new, unfinished drink waiting for
// a shake and so make it drinkable.
void PopupEndGame::Update() {
  if (_isClosing) return;
  if (platform::Engine::Current().ActiveSceneName() != GamePlay::kSceneName || !_emptied) CloseOnLeaving();
}

void PopupEndGame::Start() {
  if (!Show()) return;
  if (platform::ui::Button* again = _btnAgain.Get())
    again->OnClick().AddListener(*this, [this] { HandleButtonAgain(); });
}

bool PopupEndGame::Show() {
  if (platform::Engine::Current().ActiveSceneName() != GamePlay::kSceneName) return false;
  if (platform::Animation* animation = _animPopup.Get()) animation->Play(kOpenClip);
  // The list size is passed as the upper bound, so the index relies on Range leaving that bound
  // out.
  if (platform::ui::Label* label = _text.Get(); label && !_grText.empty())
    label->Text(_grText[GameRandom::Range(0, static_cast<int>(_grText.size()))]);
  return true;
}

void PopupEndGame::HandleButtonAgain() {
  if (_isClosing) return;
  _isClosing = true;
  if (platform::Animation* animation = _animPopup.Get()) animation->Play(kCloseClip);
  // The popup can be destroyed during the delay; the handle then tests false in AfterClose and the
  // chain ends there.
  platform::Handle<PopupEndGame> self(this);
  platform::tween::DelayedCall(kCloseDelay, [self] { AfterClose(self); });
}

void PopupEndGame::AfterClose(platform::Handle<PopupEndGame> self) {
  if (!self) return;
  UIController::Instance().ClosePopup(self->Owner());
  AttributionHelper::LogEvent("af_inters_ad_eligible");
  // The wait for a shake belongs to the drink that was emptied: a player who
  // left while the interstitial was up, and began a new drink, must not find
  // that new drink waiting for a shake (a shake would pour into it and make
  // it drinkable half made).
  AdsControl::Instance().ShowInterstitial([emptied = self->_emptied] {
    if (GamePlay* gamePlay = emptied.Get()) WaitForShake(*gamePlay);
  });
}

void PopupEndGame::WaitForShake(GamePlay& gamePlay) {
  if (platform::GameObject* hint = gamePlay.ObjShakeText()) hint->SetActive(true);
  gamePlay.IsPour(false);
  gamePlay.IsShake(true);
  ShakeDetection::Instance().IsShake(false);
  platform::Physics2D::Gravity({0, kShakeGravity});
  PlayerPrefsSave::IsFirstTimePlay(false);
}

}  // namespace Scrips::V2
