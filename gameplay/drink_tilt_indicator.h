#pragma once
// Shows the pose of the phone while it matters (drinking, or waiting for a
// shake): a small phone that turns as the device turns, so a player on a
// desktop, where the arrow keys or a right-button drag tilt a virtual phone,
// sees what the game feels. On a desktop it also names the keys, on its badge
// and in the screen's "tip" and "shake" hints.
#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
class Input;
namespace ui {
class Label;
}  // namespace ui
}  // namespace platform

namespace Scrips::V2 {

class DrinkTiltIndicator : public platform::Component {
 public:
  platform::Handle<platform::GameObject> badge;  // shown while the pose matters
  platform::Handle<platform::GameObject> phone;  // turned with the device
  platform::Handle<platform::ui::Label> hint;

  // What tilts the phone: the phone itself (or a script's reading), the
  // desktop's keys, or the keys and the motion alternative's mouse gestures.
  enum class Controls { Phone, Keys, KeysAndMouse };
  static Controls ControlsOf(const platform::Input* input);
  static const char* BadgeText(Controls controls, bool shaking);
  // The screen's hints on a desktop (a phone keeps the catalogue's words).
  static const char* PourText(Controls controls);
  static const char* ShakeText(Controls controls);

  // Degrees the phone is turned clockwise from upright, for a reading in g.
  static float TurnOf(platform::Vec3 acceleration);

  void LateUpdate() override;

 private:
  static void SetText(platform::ui::Label& label, const char* text);
  // The desktop's words on `label` (keeping the phone's), or the phone's back (`desktop` null).
  static void Word(platform::ui::Label& label, std::optional<std::string>& phoneText, const char* desktop);

  std::optional<std::string> phonePour_, phoneShake_;
};

}  // namespace Scrips::V2
