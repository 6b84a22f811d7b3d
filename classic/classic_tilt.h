#pragma once
// Drinking by tilting on the classic screen. The drink-making screen's tilt
// handler (Scrips::V2::Rotate) only works while that screen's controller
// lets the player drink, so the classic screen drives gravity here, from the
// classic manager's drop count, with the same tilt table:
//
//   liquid left, 0.1 <= |ny| < 0.9   gravity (20 nx, 10 ny); ny >= 0.1 plays
//                                    the looping drink sound
//   otherwise                        gravity (0, -9.8): the glass is held up
//                                    or lies flat, so the liquid stays in it
//
// The sound goes through the scene's tilt handler when there is one, so its
// CanPlaySound switch (cleared when the glass is empty, set again by the OK
// panel) holds here too.
#include "platform/core/component.h"
#include "platform/core/math_types.h"

class ClassicTilt : public platform::Component {
 public:
  static constexpr platform::Vec2 kRestGravity{0, -9.8f};

  bool IsDrinkPlaying() const { return isDrinkPlaying_; }
  // The gravity for a reading with liquid left in the glass.
  static platform::Vec2 GravityFor(platform::Vec3 acceleration);

  void Update() override;

 private:
  void PlayDrink();
  void StopDrink();
  bool isDrinkPlaying_ = false;
};
