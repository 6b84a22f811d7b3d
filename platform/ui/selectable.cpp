/*
 * Tracks whether a control is held and tells the derived class through StateChanged when its look
 * may differ; release and disabling share ReleasePress, which does nothing unless pressed.
 */
#include "platform/ui/selectable.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"

namespace platform::ui {

void Selectable::Interactable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  // Cleared directly rather than through ReleasePress, so StateChanged runs once.
  if (!value) pressed_ = false;
  StateChanged();
}

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && CanvasGroup::EffectOn(*Owner()).interactable;
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  StateChanged();
}

void Selectable::OnPointerUp(const PointerEvent&) { ReleasePress(); }

void Selectable::OnDisable() { ReleasePress(); }

void Selectable::ReleasePress() {
  if (!pressed_) return;
  pressed_ = false;
  StateChanged();
}

}  // namespace platform::ui
