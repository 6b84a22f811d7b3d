/*
 * Turns an unlocked press into one pooled piece falling into the glass, with a pause before the
 * next press counts. DelaySpawn does the tests and the interstitial, SpawnTopping holds the
 * _isSpawn gate around the drop, and DropPiece plays the sound, records the topping and places the
 * piece.
 */
#include "gameplay/button_topping.h"

#include "ads/ads_control.h"
#include "analytics/attribution_helper.h"
#include "collection/save_data.h"
#include "core/game_random.h"
#include "core/object_pooling.h"
#include "core/prefab_manager.h"
#include "gameplay/game_play.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "shell/audio_manager.h"

namespace Scrips::V2 {

void ButtonTopping::BtnTopping(platform::ui::Button* button) { btnTopping = button; }

void ButtonTopping::Icon(platform::ui::Image* image) { icon = image; }

void ButtonTopping::Start() {
  // Fetched once and kept as the template that DropPiece passes to the pool for each piece.
  _objTopping = PrefabManager::Instance().Spawn(folder, id);
  if (platform::ui::Image* image = icon.Get()) image->PreserveAspect(true);
  if (platform::ui::Button* button = btnTopping.Get()) button->OnClick().AddListener(*this, [this] { DelaySpawn(); });
}

void ButtonTopping::OnDisable() {
  // A drop's routine ends with the object; its gate must not outlive it.
  _isSpawn = false;
}

void ButtonTopping::DelaySpawn() {
  if (_isSpawn || GamePlay::Instance().IsFinished()) return;
  if (!PassLock()) return;
  AttributionHelper::LogEvent("af_inters_ad_eligible");
  platform::Handle<ButtonTopping> self(this);
  AdsControl::Instance().ShowInterstitial([self] {
    // An interstitial that closes after Finish drops nothing.
    if (ButtonTopping* button = self.Get(); button && !GamePlay::Instance().IsFinished())
      button->StartRoutine(SpawnTopping(self));
  });
}

// Takes a handle by value because the button can be destroyed during the wait; the copy lives in
// the routine, and is tested before the gate is cleared.
platform::Routine ButtonTopping::SpawnTopping(platform::Handle<ButtonTopping> self) {
  self->_isSpawn = true;
  self->DropPiece();
  co_await platform::WaitSeconds{kSpawnGate};
  if (self) self->_isSpawn = false;
}

void ButtonTopping::DropPiece() {
  if (AudioManager* audio = AudioManager::Instance()) {
    if (_isIce)
      audio->PlayClickIceSound();
    else
      audio->PlayToppingSound();
  }
  // Recorded as folder and id joined by a slash, so "Candy" and "3" give "Candy/3". This comes
  // before the template and release point are tested, so the record holds the topping even when no
  // piece appears.
  SaveData::Instance().SaveTopping(folder + "/" + id);
  GamePlay& gamePlay = GamePlay::Instance();
  platform::GameObject* release = gamePlay.TransToppingSpawn();
  if (!_objTopping || !release) {
    platform::Log::Error("topping: no piece template or release point for '", id, "'");
    return;
  }
  const platform::Vec3 p = release->GetTransform().Position();
  // Spreads pieces to both sides of the release point: at x 2 with a spread of 0.5, they start
  // between 1.5 and 2.5.
  const float x = GameRandom::Range(p.x - kReleaseSpread, p.x + kReleaseSpread);
  platform::GameObject* piece = ObjectPooling::Instance().GetObject(_objTopping);
  if (!piece) return;
  piece->GetTransform().Position({x, p.y, 0});
  // ButtonCup::ChooseCup returns the pieces under this parent to the pool, so a piece placed
  // elsewhere would outlast its cup.
  piece->SetParent(gamePlay.TransToppingDrop(), true);
}

}  // namespace Scrips::V2
