/*
 * Scrolls a content rectangle inside a viewport by drag, by coasting or by a normalised position.
 * Offsets and speeds are kept in the viewport's space, and MoveContent converts them for the
 * content's parent. A drag moves the content directly and leaves a velocity on release, which
 * LateUpdate then spends and decays. These paths, and the pass after layout, clamp the content
 * when the movement mode asks for it and then report a changed position through NotifyIfMoved.
 */
#include "platform/ui/scroll_rect.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_parts.h"

namespace platform::ui {
namespace {

// Below this speed (viewport units per second) coasting stops.
constexpr float kRestSpeed = 1.f;

Vec2 Mask(Vec2 v, bool horizontal, bool vertical) { return {horizontal ? v.x : 0.f, vertical ? v.y : 0.f}; }

}  // namespace

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return Owner() ? UiParts::RectOf(*Owner()) : nullptr;
}

void ScrollRect::Horizontal(bool on) {
  horizontal_ = on;
  if (!on) velocity_.x = 0;
}

void ScrollRect::Vertical(bool on) {
  vertical_ = on;
  if (!on) velocity_.y = 0;
}

// Goes through screen space, so the content may sit at any depth or scale relative to the
// viewport.
Rect ScrollRect::ContentBounds() const {
  const RectTransform* content = content_.Get();
  const RectTransform* view = Viewport();
  if (!content || !view) return {};
  const Affine2 toView = view->LocalToScreen().Inverse() * content->LocalToScreen();
  return BoundsOf(toView, content->LocalRect());
}

void ScrollRect::MoveContent(Vec2 delta) {
  RectTransform* content = content_.Get();
  const RectTransform* view = Viewport();
  if (!content || !view || (delta.x == 0 && delta.y == 0)) return;
  const GameObject* parent = content->Owner()->Parent();
  const Affine2 parentToScreen = parent ? UiLocalToScreen(*parent) : Affine2{};
  // The anchored position is measured in the parent's space. If that parent is drawn at twice the
  // viewport's scale, a delta of 10 becomes 5. ApplyVector leaves translation out, as a delta has
  // no origin.
  const Vec2 d = (parentToScreen.Inverse() * view->LocalToScreen()).ApplyVector(delta);
  content->AnchoredPosition(content->AnchoredPosition() + d);
}

// With a viewport spanning x 0..100 and content 200 wide at x -150, the content ends at 50, so the
// offset is +50.
Vec2 ScrollRect::ClampOffset() const {
  const RectTransform* view = Viewport();
  if (!content_ || !view) return {};
  const Rect v = view->LocalRect();
  const Rect c = ContentBounds();
  Vec2 off;
  // Content that fits is pinned left. This case comes first because such content cannot cover both
  // edges at once.
  if (c.width <= v.width) {
    off.x = v.x - c.x;
  } else if (c.x > v.x) {
    off.x = v.x - c.x;
  } else if (c.x + c.width < v.x + v.width) {
    off.x = (v.x + v.width) - (c.x + c.width);
  }
  const float vTop = v.y + v.height, cTop = c.y + c.height;
  if (c.height <= v.height) {
    off.y = vTop - cTop;
  } else if (cTop < vTop) {
    off.y = vTop - cTop;
  } else if (c.y > v.y) {
    off.y = v.y - c.y;
  }
  // Sub-pixel drift from float maths is not worth a move.
  if (std::abs(off.x) < 1e-3f) off.x = 0;
  if (std::abs(off.y) < 1e-3f) off.y = 0;
  return off;
}

void ScrollRect::ClampNow() {
  if (movement_ != ScrollMovement::Clamped) return;
  const Vec2 off = ClampOffset();
  // Only an axis that hit its limit loses its speed; the other keeps coasting.
  if (off.x != 0) velocity_.x = 0;
  if (off.y != 0) velocity_.y = 0;
  MoveContent(off);
}

Vec2 ScrollRect::NormalizedPosition() const {
  const RectTransform* view = Viewport();
  if (!content_ || !view) return {0, 1};
  const Rect v = view->LocalRect();
  const Rect c = ContentBounds();
  Vec2 p{0, 1};
  // Content 200 wide at x -50 in a 100 wide viewport at 0 reads 50 / 100 = 0.5. Unrestricted
  // movement can give values outside 0..1.
  if (c.width > v.width) p.x = (v.x - c.x) / (c.width - v.width);
  if (c.height > v.height) p.y = (v.y - c.y) / (c.height - v.height);
  return p;
}

// Each axis notifies by itself, so changing both can run the event twice.
void ScrollRect::NormalizedPosition(Vec2 p) {
  HorizontalNormalizedPosition(p.x);
  VerticalNormalizedPosition(p.y);
}

void ScrollRect::HorizontalNormalizedPosition(float x) {
  const RectTransform* view = Viewport();
  if (!content_ || !view) return;
  const Rect v = view->LocalRect();
  const Rect c = ContentBounds();
  velocity_.x = 0;
  // The target edge minus the current one: for x = 0.25 with a range of 100 and the content at
  // -50, the target is -25 and the move +25.
  if (c.width > v.width) MoveContent({(v.x - Clamp01(x) * (c.width - v.width)) - c.x, 0});
  NotifyIfMoved();
}

void ScrollRect::VerticalNormalizedPosition(float y) {
  const RectTransform* view = Viewport();
  if (!content_ || !view) return;
  const Rect v = view->LocalRect();
  const Rect c = ContentBounds();
  velocity_.y = 0;
  if (c.height > v.height) MoveContent({0, (v.y - Clamp01(y) * (c.height - v.height)) - c.y});
  NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
  const Vec2 p = NormalizedPosition();
  // The first call only records a starting position and raises no event.
  if (!hasNotified_) {
    hasNotified_ = true;
    lastNotified_ = p;
    return;
  }
  if (std::abs(p.x - lastNotified_.x) < 1e-5f && std::abs(p.y - lastNotified_.y) < 1e-5f) return;
  // Stored before the event runs, so a handler that scrolls again is compared with the position
  // just reported.
  lastNotified_ = p;
  onValueChanged_.Invoke(p);
}

void ScrollRect::LateUpdate() {
  if (dragging_ || !content_) return;
  if (inertia_ && (velocity_.x != 0 || velocity_.y != 0)) {
    const float dt = Engine::Current().GetTime().UnscaledDeltaTime();
    MoveContent(velocity_ * dt);
    // Raising the rate to dt makes the decay independent of frame rate: at 0.135, half a second
    // keeps about 37% of the speed.
    velocity_ = velocity_ * std::pow(decelerationRate_, dt);
    if (velocity_.Length() < kRestSpeed) velocity_ = {};
  }
  ClampNow();
  NotifyIfMoved();
}

void ScrollRect::AfterLayout() {
  // Layout may have resized the content or viewport. During a drag, OnDrag does the clamping.
  if (!dragging_) ClampNow();
  NotifyIfMoved();
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

bool ScrollRect::WantsDrag(Vec2 moved) const {
  if (!IsActiveAndEnabled() || !content_) return false;
  // An exact diagonal counts as vertical.
  const bool sideways = std::abs(moved.x) > std::abs(moved.y);
  return (horizontal_ && sideways) || (vertical_ && !sideways);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  const RectTransform* view = Viewport();
  if (!view) return;
  dragging_ = true;
  velocity_ = {};
  // Starts from the press point, so the first OnDrag also covers the distance moved before the
  // drag began.
  lastPointer_ = view->ScreenToLocal(event.pressPosition);
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  const RectTransform* view = Viewport();
  if (!dragging_ || !view) return;
  const Vec2 pointer = view->ScreenToLocal(event.position);
  MoveContent(Mask(pointer - lastPointer_, horizontal_, vertical_));
  // Advances even when the clamp held the content back, so reversing direction moves it at once.
  lastPointer_ = pointer;
  ClampNow();
  NotifyIfMoved();
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
  if (!dragging_) return;
  dragging_ = false;
  const RectTransform* view = Viewport();
  if (!inertia_ || !view) {
    velocity_ = {};
    return;
  }
  velocity_ = Mask(view->LocalToScreen().Inverse().ApplyVector(event.velocity), horizontal_, vertical_);
  ClampNow();
}

}  // namespace platform::ui
