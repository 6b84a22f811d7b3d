#pragma once
// Button: a control that clicks when pressed and released over it.
//
// Rules:
// - OnClick() runs its persistent handlers (wired by the scene or template),
//   then its run-time handlers (see ui_event.h); RemoveAllListeners() drops
//   only the run-time ones.
// - A button that is not interactable (its flag, a fade group, or inactive)
//   does not click, though it still takes the press, so what is under it is
//   not pressed either.
// - Feedback: while held the button shrinks to PressedScale() (a visual
//   scale; its transform is untouched) and its target graphic is tinted
//   with the pressed colour; a disabled button shows the disabled colour.
//   The animation runs in real time, so it works while the game is paused.
#include "platform/core/math_types.h"
#include "platform/core/object.h"
#include "platform/ui/click_handler.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform::ui {

class Graphic;
class RectTransform;

struct ButtonColors {
  Color normal = Color::White();
  Color pressed{0.82f, 0.82f, 0.82f, 1};
  Color disabled{0.66f, 0.66f, 0.66f, 0.85f};
};

class Button final : public Selectable, public ClickHandler {
 public:
  UiEvent<>& OnClick() { return onClick_; }

  // The graphic the colours apply to; the graphic on the button's own
  // object unless set.
  Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
  void TargetGraphic(Graphic* graphic);
  const ButtonColors& Colors() const { return colors_; }
  void Colors(ButtonColors colors);
  float PressedScale() const { return pressedScale_; }
  void PressedScale(float scale) { pressedScale_ = scale > 0 ? scale : 1; }

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnClickCancelled() override;
  void UpdateLook(bool groupsAllowInteraction) override;

 protected:
  void StateChanged() override;

 private:
  void ApplyTint(bool interactable);

  UiEvent<> onClick_;
  Handle<Graphic> targetGraphic_;
  Handle<RectTransform> rect_;
  ButtonColors colors_;
  float pressedScale_ = 0.93f;
};

}  // namespace platform::ui
