#pragma once
// Tilt-to-drink: once drinking is enabled (GamePlay::IsPour), the phone's
// tilt becomes the gravity of the 2-D physics world, so the liquid runs to
// the rim when the phone is tipped like a cup; the looping drinking sound
// plays while it is tipped towards the rim. When the cup is empty the drink
// is saved (once per scene, never for a replayed cup) and the end-of-drink
// popup opens 3 s later (real time).
//
// The tilt table (n = acceleration / |acceleration|, liquid left):
//   0.1 <= |ny| < 0.9   gravity (20 nx, 10 ny); ny >= 0.1 starts the sound
//   otherwise           gravity (0, -9.8); the sound stops
// A cup held upright or laid flat is not being drunk, so its liquid rests in
// the glass under the ordinary pull instead of hanging wherever it was:
// drinking is switched on while a refill still falls, and a phone on a
// stand or a desktop rests upright.
#include "core/one_instance.h"
#include "platform/core/component.h"
#include "platform/core/math_types.h"
#include "platform/core/object.h"

namespace Scrips::V2 {

class Rotate : public Scrips::GameManagement::OneInstance<Rotate, Scrips::GameManagement::InstanceRule::FirstWins> {
 public:
  static constexpr float kSideGain = 20;
  static constexpr float kForwardGain = 10;
  static constexpr float kTippedMin = 0.1f;
  static constexpr float kTippedMax = 0.9f;
  static constexpr float kPopupDelay = 3;
  static constexpr platform::Vec2 kRestGravity{0, -9.8f};

  // Whether PlayDrink / StopDrink touch the sound at all.
  bool CanPlaySound = true;

  bool IsShowPopup() const { return _isShowPopup; }
  void IsShowPopup(bool value) { _isShowPopup = value; }
  bool IsDrinkPlaying() const { return isDrinkPlaying; }
  bool IsLoad() const { return _isLoad; }

  void PlayDrink();
  void StopDrink();

  // The gravity the tilt table gives for a reading (liquid left in the cup):
  // the tipped pull, or kRestGravity.
  static platform::Vec2 GravityFor(platform::Vec3 acceleration);

  void Start() override;
  void Update() override;

 private:
  bool isDrinkPlaying = false;
  bool _isShowPopup = false;
  bool _isLoad = false;
};

}  // namespace Scrips::V2
