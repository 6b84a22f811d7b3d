/*
 * Drives a button's feedback and clicks. State changes pick a tint for the target graphic at once,
 * while LateUpdate eases the visual scale towards the pressed or normal size over several frames.
 * Clicks reach the handlers only while the button is interactable.
 */
#include "platform/ui/button.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {
namespace {
// How fast the pressed scale settles: most of the way in about 0.1 s.
constexpr float kScaleRate = 30.f;
}  // namespace

void Button::TargetGraphic(Graphic* graphic) {
  // The old graphic would otherwise keep the pressed or disabled tint.
  if (Graphic* old = targetGraphic_.Get(); old && old != graphic) old->TransitionTint(Color::White());
  targetGraphic_ = graphic;
  StateChanged();
}

void Button::Colors(ButtonColors colors) {
  colors_ = colors;
  StateChanged();
}

void Button::Awake() {
  // A graphic set before Awake is kept.
  if (!targetGraphic_.IsSet()) targetGraphic_ = GetComponent<Graphic>();
  rect_ = GetComponent<RectTransform>();
  StateChanged();
}

void Button::LateUpdate() {
  RectTransform* rt = rect_.Get();
  const float target = IsPressed() ? pressedScale_ : 1.f;
  if (!rt || rt->VisualScale() == target) return;
  const float dt = Engine::Current().GetTime().UnscaledDeltaTime();
  // Exponential decay makes the speed independent of the frame rate: at 1/60 s, k is about 0.39,
  // so a press goes from 1 to about 0.972 in the first frame.
  const float k = 1.f - std::exp(-kScaleRate * dt);
  float s = rt->VisualScale() + (target - rt->VisualScale()) * k;
  // Snapping lets the exact comparison above end the animation.
  if (std::abs(s - target) < 1e-3f) s = target;
  rt->VisualScale(s);
}

void Button::OnDisable() {
  Selectable::OnDisable();
  if (RectTransform* rt = rect_.Get()) rt->VisualScale(1);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  onClick_.Invoke();
}

void Button::OnClickCancelled() { ReleasePress(); }

void Button::UpdateLook(bool groupsAllowInteraction) { ApplyTint(Interactable() && groupsAllowInteraction); }

void Button::StateChanged() {
  // Not IsInteractable(): while being disabled, the look should already be
  // the one the flag asks for.
  if (Owner()) ApplyTint(Interactable() && CanvasGroup::EffectOn(*Owner()).interactable);
}

void Button::ApplyTint(bool interactable) {
  Graphic* g = targetGraphic_.Get();
  if (!g) return;
  // Disabled wins over pressed, as a button that is not interactable can still be held.
  g->TransitionTint(!interactable ? colors_.disabled : IsPressed() ? colors_.pressed : colors_.normal);
}

}  // namespace platform::ui
