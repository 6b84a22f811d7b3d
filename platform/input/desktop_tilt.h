#pragma once
// The virtual phone of a desktop without an accelerometer. The phone turns in
// its screen plane: at angle 0 it stands upright and reads (0, -1, 0); turned
// clockwise by a it reads (sin a, -cos a, 0), so at 90 degrees its right edge
// points down. The shown angle follows the wanted angle smoothly.
//
// Controls: Left / Right arrows turn it while held, Down tips it further the
// way it leans (like a cup being drunk from), Up brings it back upright, and a
// right-button drag turns it by the horizontal motion. Letting go of the keys
// or the drag stands the phone up again, as a hand putting a cup down would;
// a phone put somewhere by SnapTo stays there.
//
// The turn stops at maxDegrees. Its default (150) is the steepest lean at which
// a tipped cup still pours: past about 154 degrees the phone counts as upside
// down and nothing flows, so a held key would end in a dead zone.
#include "platform/core/math_types.h"

namespace platform {

class KeyboardState;

struct DesktopTiltConfig {
  float degreesPerSecond = 120;
  float degreesPerPoint = 0.4f;    // right-button drag, per window point
  float smoothingSeconds = 0.08f;  // time constant of the follow
  float maxDegrees = 150;
  float returnDegreesPerSecond = 240;  // standing up again after a let-go
};

class DesktopTilt {
 public:
  explicit DesktopTilt(DesktopTiltConfig config = {}) : config_(config) {}

  static Vec3 AccelerationAt(float degrees);

  // Reads the arrow keys and moves the shown angle towards the wanted one.
  void Update(const KeyboardState& keys, float deltaSeconds);
  // A right-button drag: the phone follows the motion while the button is held.
  void BeginDrag();
  void Drag(float deltaPoints);
  void EndDrag();
  // Wanted and shown angle both jump (e.g. to continue from an injected reading).
  void SnapTo(float degrees);

  float Angle() const { return angle_; }
  float TargetAngle() const { return target_; }
  float MaxDegrees() const { return config_.maxDegrees; }
  Vec3 Acceleration() const { return AccelerationAt(angle_); }
  // True when the keys or the drag moved the phone in the last update.
  bool Touched() const { return touched_; }

 private:
  void SetTarget(float degrees);
  void StepTowardsUpright(float step);

  DesktopTiltConfig config_;
  float angle_ = 0;
  float target_ = 0;
  bool touched_ = false;
  bool dragged_ = false;
  bool dragHeld_ = false;
  bool standUpWhenFree_ = false;  // moved by the keys or a drag, not by SnapTo
};

}  // namespace platform
