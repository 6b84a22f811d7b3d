#pragma once
// Selectable: the base of the controls a player presses (buttons, sliders):
// the interactable flag and the pressed state.
//
// IsInteractable() is what the controls obey: the flag is set, the control
// is active and enabled, and no fade group above it turns interaction off.
#include "platform/core/component.h"

namespace platform::ui {

class Selectable : public Component {
 public:
  bool Interactable() const { return interactable_; }
  void Interactable(bool value);
  bool IsInteractable() const;
  // Held down by a pointer that pressed it while it was interactable.
  bool IsPressed() const { return pressed_; }

  // Called by the UI drawer before the control's graphics are drawn, with
  // whether the fade groups above allow interaction: the look follows the
  // groups without polling them every frame.
  virtual void UpdateLook(bool /*groupsAllowInteraction*/) {}

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDisable() override;

 protected:
  // The look may need to change: pressed, interactable or enabled changed.
  virtual void StateChanged() {}
  void ReleasePress();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace platform::ui
