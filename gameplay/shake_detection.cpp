#include "gameplay/shake_detection.h"

#include "gameplay/device_acceleration.h"
#include "gameplay/game_play.h"
#include "gameplay/rotate.h"
#include "gameplay/water_color.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween.h"

namespace Scrips::V2 {

void ShakeDetection::Update() {
  if (!GamePlay::Instance().IsShake()) return;
  const platform::Vec3 a = DeviceAcceleration();
  // Comparing squares avoids a root: with 2.5 the limit is 6.25, which (1.5, 2, 0) just reaches.
  if (a.x * a.x + a.y * a.y + a.z * a.z >= shakeThreshold * shakeThreshold) HandleShakeEvent();
}

void ShakeDetection::HandleShakeEvent() {
  if (_isShake) return;
  if (Rotate* tilt = Rotate::Instance()) tilt->IsShowPopup(false);
  GamePlay& gamePlay = GamePlay::Instance();
  if (platform::GameObject* hint = gamePlay.ObjShakeText()) hint->SetActive(false);
  gamePlay.IsShake(false);
  gamePlay.CountObjWater(0);
  WaterColor& pour = WaterColor::Instance();
  pour.StartRoutine(pour.PileMoveIn(gamePlay.TransToppingDrop(), gamePlay.TransToppingSpawn(), false));
  // The refill belongs to the drink that was shaken: a player who left in
  // the meantime and began another drink must not have the old one poured
  // into the new glass (and that glass made drinkable half made).
  platform::tween::DelayedCall(kRefillDelay, [shaken = platform::Handle<GamePlay>(GamePlay::Live())] {
    GamePlay* live = shaken.Get();
    if (!live) return;
    WaterColor::Instance().RefillWater(live->TransToppingSpawn(), 0);
  });
  _isShake = true;
}

}  // namespace Scrips::V2
