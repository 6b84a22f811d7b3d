#pragma once
// Turns the drawn world with the virtual phone of a desktop. A phone's screen
// turns with the cup in the player's hand; a desktop's does not, so with the
// arrow keys or a drag tipping the phone the liquid would seem to fly up out
// of an upright cup. This draws the world through `camera` turned by the
// hand's angle about the cup, as the player would see a phone being turned.
//
// Only the drawing turns (Camera::DrawTurn): physics, colliders, the UI, the
// point conversions and the cup's picture stay upright. A real sensor or an
// injected reading leaves the world upright, as the screen turns with it.
#include <functional>

#include "platform/core/component.h"
#include "platform/core/math_types.h"
#include "platform/core/object.h"

namespace platform {
class Camera;
class GameObject;
}  // namespace platform

class HandTiltView : public platform::Component {
 public:
  platform::Handle<platform::Camera> camera;
  // The turn is about this object's position plus `pivotOffset` (world units).
  platform::Handle<platform::GameObject> pivot;
  platform::Vec2 pivotOffset{};
  // When set, the world turns only while this says the tilt moves the
  // liquid; otherwise it eases back upright.
  std::function<bool()> turnsNow;
  // Time constant of the ease towards the hand's angle (seconds).
  float followSeconds = 0.06f;

  float Degrees() const { return degrees_; }
  // The angle the world should be drawn at now (before easing).
  float WantedDegrees() const;

  void LateUpdate() override;
  void OnDisable() override;

 private:
  float degrees_ = 0;
};
