/*
 * Turns each frame's tilt into world gravity while the cup holds liquid, then saves the drink and
 * schedules the popup once it is empty. Update does nothing until GamePlay::IsPour is set, and
 * three flags keep the sound, the save and the popup from being triggered again every frame.
 */
#include "gameplay/rotate.h"

#include <cmath>

#include "collection/collection_mode.h"
#include "collection/save_data.h"
#include "core/prefab_id.h"
#include "core/ui_controller.h"
#include "gameplay/device_acceleration.h"
#include "gameplay/game_play.h"
#include "platform/core/engine.h"
#include "platform/physics/physics2d.h"
#include "platform/tween/tween.h"
#include "shell/audio_manager.h"

namespace Scrips::V2 {

namespace {

platform::Vec2 Normalised(platform::Vec3 a) {
  const float length = a.Length();
  // The negated test catches NaN too; the zero result does not count as tipped, so it leads to the
  // rest gravity.
  if (!(length > 0.00001f)) return {};
  return {a.x / length, a.y / length};
}

bool Tipped(float ny) { return std::fabs(ny) >= Rotate::kTippedMin && std::fabs(ny) < Rotate::kTippedMax; }

}  // namespace

platform::Vec2 Rotate::GravityFor(platform::Vec3 acceleration) {
  const platform::Vec2 n = Normalised(acceleration);
  if (!Tipped(n.y)) return kRestGravity;
  // A reading of (0.3, 0.4, 0) has length 0.5, so n = (0.6, 0.8) and gravity is (12, 8).
  return {kSideGain * n.x, kForwardGain * n.y};
}

void Rotate::Start() {
  platform::Engine::Current().GetTime().TargetFrameRate(60);
  platform::Physics2D::Gravity(kRestGravity);
}

void Rotate::PlayDrink() {
  if (!CanPlaySound) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayDrinkSoundNghieng();
}

void Rotate::StopDrink() {
  if (!CanPlaySound) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->StopDrinkSoundNghieng();
}

void Rotate::Update() {
  GamePlay& gamePlay = GamePlay::Instance();
  if (!gamePlay.IsPour()) return;
  const platform::Vec3 acceleration = DeviceAcceleration();
  const float ny = Normalised(acceleration).y;
  const int32_t left = gamePlay.CountObjWater();
  if (left != 0) {
    platform::Physics2D::Gravity(GravityFor(acceleration));
    if (Tipped(ny)) {
      // Tipped the other way (ny negative), the liquid still moves but the sound is neither
      // started nor stopped.
      if (ny >= kTippedMin && !isDrinkPlaying && left >= 1) {
        PlayDrink();
        isDrinkPlaying = true;
      }
    } else if (isDrinkPlaying) {
      StopDrink();
      isDrinkPlaying = false;
    }
  }
  if (left != 0 || _isShowPopup) return;
  if (!_isLoad && !CollectionMode::Instance().IsCollection()) {
    SaveData& record = SaveData::Instance();
    record.SaveToppingsInGame(true);
    record.SaveInfoCup();
    _isLoad = true;
  }
  // A popup scheduled just before the player left the scene stays unopened.
  platform::Handle<Rotate> self(this);
  platform::tween::DelayedCall(kPopupDelay, [self] {
    if (self) UIController::Instance().OpenPopup(PrefabID::PopupEndGame);
  });
  // Set when the popup is scheduled, so later frames queue no second one; ShakeDetection clears it
  // for the refill, while _isLoad stays set and prevents a second save.
  _isShowPopup = true;
}

}  // namespace Scrips::V2
