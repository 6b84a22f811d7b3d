#pragma once
// ScrollRect: a scroll view. Its content rectangle moves inside its viewport
// when dragged, keeps moving with inertia after a fling, and is kept within
// range so the viewport is always covered by content.
//
// Rules:
// - Normalised positions: vertical 1 shows the top of the content, 0 the
//   bottom; horizontal 0 shows the left edge, 1 the right. Values set are
//   clamped to 0..1. Along an axis where the content fits the viewport
//   there is nothing to scroll: the content rests at its top (or left) and
//   the position reads 1 (vertical) or 0 (horizontal).
// - Only enabled scroll views take drags, and only along the axes they
//   scroll (a vertical list lets sideways drags through to its parents).
//   Turning an axis off stops the motion along it at once.
// - Motion runs in real time, so lists scroll while the game is paused.
// - The viewport is the scroll view's own rectangle unless set; add a
//   RectMask to it to clip the content.
// - The content is moved through its anchored position.
#include "platform/core/component.h"
#include "platform/core/math_types.h"
#include "platform/core/object.h"
#include "platform/ui/drag_handler.h"
#include "platform/ui/layout_controller.h"
#include "platform/ui/ui_event.h"

namespace platform::ui {

class RectTransform;

enum class ScrollMovement { Clamped, Unrestricted };

class ScrollRect final : public Component, public DragHandler, public LayoutController {
 public:
  RectTransform* Content() const { return content_.Get(); }
  void Content(RectTransform* content) { content_ = content; }
  RectTransform* Viewport() const;
  void Viewport(RectTransform* viewport) { viewport_ = viewport; }

  bool Horizontal() const { return horizontal_; }
  void Horizontal(bool on);
  bool Vertical() const { return vertical_; }
  void Vertical(bool on);
  ScrollMovement Movement() const { return movement_; }
  void Movement(ScrollMovement m) { movement_ = m; }
  bool Inertia() const { return inertia_; }
  void Inertia(bool on) { inertia_ = on; }
  // Share of the speed kept after one second of coasting.
  float DecelerationRate() const { return decelerationRate_; }
  void DecelerationRate(float rate) { decelerationRate_ = Clamp01(rate); }

  Vec2 NormalizedPosition() const;
  void NormalizedPosition(Vec2 p);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void HorizontalNormalizedPosition(float x);
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void VerticalNormalizedPosition(float y);

  // Content speed in viewport units per second.
  Vec2 Velocity() const { return velocity_; }
  void Velocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }

  // Runs with the normalised position whenever the content moves.
  UiEvent<Vec2>& OnValueChanged() { return onValueChanged_; }

  void LateUpdate() override;
  void OnDisable() override;
  void AfterLayout() override;
  bool WantsDrag(Vec2 moved) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  // Content bounds in the viewport's space.
  Rect ContentBounds() const;
  // Moves the content by `delta` viewport units.
  void MoveContent(Vec2 delta);
  // Movement that brings the content back in range (zero when it is).
  Vec2 ClampOffset() const;
  void ClampNow();
  void NotifyIfMoved();

  Handle<RectTransform> content_, viewport_;
  bool horizontal_ = true, vertical_ = true;
  ScrollMovement movement_ = ScrollMovement::Clamped;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  Vec2 velocity_{};
  bool dragging_ = false;
  Vec2 lastPointer_{};  // viewport space
  Vec2 lastNotified_{};
  bool hasNotified_ = false;
  UiEvent<Vec2> onValueChanged_;
};

}  // namespace platform::ui
