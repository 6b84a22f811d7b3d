#pragma once
// The refill after the end-of-drink popup: while a shake is awaited
// (GamePlay::IsShake), a device acceleration of at least shakeThreshold g
// brings the tap pile back and, 2 s later (real time), pours the recorded
// drink again. It fires once per arming; the popup's "again" arms it.
#include "core/singleton.h"

namespace Scrips::V2 {

class ShakeDetection : public Scrips::GameManagement::Singleton<ShakeDetection> {
 public:
  static constexpr float kRefillDelay = 2;

  // In g; a reading exactly this strong counts.
  float shakeThreshold = 2.5f;

  bool IsShake() const { return _isShake; }
  void IsShake(bool value) { _isShake = value; }

  void HandleShakeEvent();

  void Update() override;

 private:
  bool _isShake = false;
};

}  // namespace Scrips::V2
