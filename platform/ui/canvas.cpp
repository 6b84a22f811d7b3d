/*
 * Works out where a canvas lies on the screen and how large its units are, and registers it with
 * the event system on enable and unregisters it on disable. Sizes are computed anew on each call
 * from the screen size and the scaler, so a resize needs no notification here.
 */
#include "platform/ui/canvas.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_parts.h"

namespace platform::ui {

bool Canvas::IsRootCanvas() const {
  for (const GameObject* o = Owner() ? Owner()->Parent() : nullptr; o; o = o->Parent())
    if (ExactComponent<Canvas>(*o)) return false;
  return true;
}

float Canvas::ScaleFactor() const {
  if (!IsRootCanvas()) {
    // A nested canvas ignores any scaler of its own: the climb goes on to the topmost canvas,
    // whose factor counts.
    const Canvas* root = Owner()->Parent()->GetComponentInParent<Canvas>();
    while (root && !root->IsRootCanvas()) root = root->Owner()->Parent()->GetComponentInParent<Canvas>();
    return root ? root->ScaleFactor() : 1.f;
  }
  const CanvasScaler* scaler = ExactComponent<CanvasScaler>(*Owner());
  const float s = scaler ? scaler->ScaleFactorFor(ScreenSize()) : 1.f;
  // Size divides by this, so it must stay above zero.
  return s > 0 ? s : 1.f;
}

Vec2 Canvas::ScreenSize() const {
  const UiEventSystem* events = events_ ? events_ : UiEventSystem::Find();
  return events ? events->ScreenSize() : UiEventSystem::kDefaultScreenSize;
}

Vec2 Canvas::Size() const {
  const Vec2 screen = ScreenSize();
  const float s = ScaleFactor();
  return {screen.x / s, screen.y / s};
}

Rect Canvas::RootRect() const {
  const Vec2 size = Size();
  return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

Affine2 Canvas::RootToScreen() const {
  const Vec2 screen = ScreenSize();
  const float s = ScaleFactor();
  // Scales first, then moves the centre. With a 1080 x 1920 screen and factor 2, the corner (-270,
  // -480) becomes (-540, -960) and lands on pixel (0, 0).
  return Affine2::Translate({screen.x * 0.5f, screen.y * 0.5f}) * Affine2::Scale({s, s});
}

void Canvas::Awake() {
  RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) rt = Owner()->AddComponent<RectTransform>();
  // World positions of the UI read as screen pixels from the start.
  rt->SyncTransform();
}

void Canvas::OnEnable() {
  events_ = UiEventSystem::Find();
  if (events_) events_->Register(*this);
}

void Canvas::OnDisable() {
  if (UiEventSystem* events = UiEventSystem::Find()) events->Unregister(*this);
}

}  // namespace platform::ui
