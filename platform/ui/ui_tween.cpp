/*
 * Builds tweens that move one property of a UI component from its current value to an end value.
 * Each function hands OnComponent a getter, a setter and the end value, and OnComponent wraps them
 * around a handle and ties the tween to the component's owner. Callers get the TweenHandle back.
 */
#include "platform/ui/ui_tween.h"

#include <functional>

#include "platform/core/game_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace platform::tween {
namespace {

// Reads and writes through a handle, so a tween never touches a component
// that died between frames; targets the owner so the object's death ends it.
template <class C, class V>
TweenHandle OnComponent(C* component, std::function<V(C&)> get, std::function<void(C&, V)> set, V end, float duration) {
  // Once the component is gone, the getter gives a default value and the setter does nothing.
  Handle<C> h(component);
  TweenHandle t = To(std::function<V()>([h, get] { return h ? get(*h) : V{}; }), std::function<void(V)>([h, set](V v) {
                       if (h) set(*h, v);
                     }),
                     end, duration);
  // Needs a component with an owner; otherwise the tween is left without a target.
  if (component && component->Owner()) t.SetTarget(component->Owner()->Id());
  return t;
}

// The anchored position and size tweens run on Vec3 with z at 0; their setters drop z again
// through xy().
Vec3 Lift(Vec2 v) { return {v.x, v.y, 0}; }

}  // namespace

TweenHandle Fade(ui::CanvasGroup* group, float alpha, float duration) {
  return OnComponent<ui::CanvasGroup, float>(
      group, [](ui::CanvasGroup& g) { return g.Alpha(); }, [](ui::CanvasGroup& g, float a) { g.Alpha(a); }, alpha,
      duration);
}

TweenHandle Fade(ui::Graphic* graphic, float alpha, float duration) {
  return OnComponent<ui::Graphic, float>(
      graphic, [](ui::Graphic& g) { return g.Alpha(); }, [](ui::Graphic& g, float a) { g.Alpha(a); }, alpha, duration);
}

TweenHandle Tint(ui::Graphic* graphic, Color color, float duration) {
  return OnComponent<ui::Graphic, Color>(
      graphic, [](ui::Graphic& g) { return g.Tint(); }, [](ui::Graphic& g, Color c) { g.Tint(c); }, color, duration);
}

TweenHandle FillAmount(ui::Image* image, float amount, float duration) {
  return OnComponent<ui::Image, float>(
      image, [](ui::Image& i) { return i.FillAmount(); }, [](ui::Image& i, float v) { i.FillAmount(v); }, amount,
      duration);
}

TweenHandle AnchorPos(ui::RectTransform* rect, Vec2 position, float duration) {
  return OnComponent<ui::RectTransform, Vec3>(
      rect, [](ui::RectTransform& r) { return Lift(r.AnchoredPosition()); },
      [](ui::RectTransform& r, Vec3 v) { r.AnchoredPosition(v.xy()); }, Lift(position), duration);
}

TweenHandle AnchorPosX(ui::RectTransform* rect, float x, float duration) {
  return OnComponent<ui::RectTransform, float>(
      rect, [](ui::RectTransform& r) { return r.AnchoredPosition().x; },
      [](ui::RectTransform& r, float v) {
        // The other axis is read afresh at each step, so tweens of x and y can run on the same
        // element together; a captured y would undo the other tween's work.
        r.AnchoredPosition({v, r.AnchoredPosition().y});
      },
      x, duration);
}

TweenHandle AnchorPosY(ui::RectTransform* rect, float y, float duration) {
  return OnComponent<ui::RectTransform, float>(
      rect, [](ui::RectTransform& r) { return r.AnchoredPosition().y; },
      [](ui::RectTransform& r, float v) {
        // Keeps the current x, for the same reason as y in AnchorPosX.
        r.AnchoredPosition({r.AnchoredPosition().x, v});
      },
      y, duration);
}

TweenHandle SizeDelta(ui::RectTransform* rect, Vec2 size, float duration) {
  return OnComponent<ui::RectTransform, Vec3>(
      rect, [](ui::RectTransform& r) { return Lift(r.SizeDelta()); },
      [](ui::RectTransform& r, Vec3 v) { r.SizeDelta(v.xy()); }, Lift(size), duration);
}

}  // namespace platform::tween
