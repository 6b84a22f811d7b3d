#pragma once
// The pouring controller: owns the liquid spawner and the tap pile (the row
// of taps that slides onto and off the screen), records each pour in the cup
// record and pours recorded drinks back for refills and replays.
//
// Rules:
// - A pour is recorded as the spawner's emitted-drop count + 1, then the
//   counter is reset (a press that poured nothing still records one drop).
// - Only one refill runs at a time: the running total `indexWater` is shared
//   by the chain of pours. Pour k's completion fires after exactly its own
//   drops, because the drops of the earlier pours still fill the first
//   places of the spawner's pool.
// - Every completed PileMoveIn sets the gameplay controller's IsStep1.
#include <functional>

#include "core/singleton.h"
#include "platform/core/math_types.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace platform {
class DropSpawner;
class GameObject;
class SpriteRenderer;
}  // namespace platform

namespace Scrips::V2 {

class WaterColor : public Scrips::GameManagement::Singleton<WaterColor> {
 public:
  // --- scene references -------------------------------------------------------
  platform::Handle<platform::DropSpawner> spawner;
  platform::Handle<platform::SpriteRenderer> iconColor;
  platform::Handle<platform::GameObject> objPile;
  int indexWater = 0;

  // Local heights of the pile relative to the top of the screen.
  static constexpr float kPileOffsetVisible = -0.4f;
  static constexpr float kHolderOffset = -1.f;
  static constexpr float kPileMoveInSeconds = 0.8f;
  static constexpr float kPileOutHeight = 9.f;
  static constexpr float kPileMoveOutSeconds = 0.5f;
  static constexpr float kRefillPause = 0.5f;

  void SetColorWater(platform::Color c);
  void Spawn();
  void Stop();
  // The spawner is pouring (a held tap, until Stop or Renew).
  bool IsPouring() const;
  // Appends the pour (emitted drops + 1, then colour c) to the cup record.
  void SaveData(platform::Color c);
  // Empties the liquid and the stickers on the cup.
  void Renew();
  void ReturnDropsUsedDefault();
  // A routine across frames: brings the pile onto the screen (visible when
  // setPile), then moves the two holders under it and sets IsStep1.
  platform::Routine PileMoveIn(platform::GameObject* transDrop, platform::GameObject* transSpawn, bool setPile);
  void PileMoveOut(std::function<void()> callback = {});
  // Pours recorded pour `index` and every later one, then drops the toppings
  // again at `trans`.
  void RefillWater(platform::GameObject* trans, int index);

 private:
  static platform::Routine MoveIn(platform::Handle<WaterColor> self, platform::Handle<platform::GameObject> transDrop,
                                  platform::Handle<platform::GameObject> transSpawn, bool setPile);
};

}  // namespace Scrips::V2
