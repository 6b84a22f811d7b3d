#pragma once
// Shows the pose of the phone while it matters (drinking, or waiting for a
// shake): a small phone that turns as the device turns, so a player on a
// desktop, where the arrow keys or a right-button drag tilt a virtual phone,
// sees what the game feels. On a desktop it also names the keys.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
namespace ui {
class Label;
}  // namespace ui
}  // namespace platform

namespace content {

class DrinkTiltIndicator : public platform::Component {
 public:
  platform::Handle<platform::GameObject> badge;  // shown while the pose matters
  platform::Handle<platform::GameObject> phone;  // turned with the device
  platform::Handle<platform::ui::Label> hint;

  // Degrees the phone is turned clockwise from upright, for a reading in g.
  static float TurnOf(platform::Vec3 acceleration);

  void LateUpdate() override;
};

}  // namespace content
