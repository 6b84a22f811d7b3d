/*
 * Keeps a number within a range and ties it to pointer positions and to the anchors of two
 * rectangles. Changes to the value or range meet in Set, which constrains, stores, redraws and
 * then notifies. Pointer input is first turned into a 0..1 fraction along the track.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

// Each limit takes effect at once: going from 0..1 to 10..20 with value 0, MinValue(10) gives 1
// and MaxValue(20) then gives 10, with two notifications.
void Slider::MinValue(float v) {
  min_ = v;
  Set(value_, true);
}
void Slider::MaxValue(float v) {
  max_ = v;
  Set(value_, true);
}
void Slider::WholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
}
void Slider::Value(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::NormalizedValue() const {
  if (max_ == min_) return 0;
  // Also holds for a reversed range: min 10, max 0 and value 4 give 0.6.
  return Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::NormalizedValue(float t) { Set(Lerp(min_, max_, Clamp01(t)), true); }

void Slider::Direction(SliderDirection d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::FillRect(RectTransform* rect) {
  fill_ = rect;
  UpdateVisuals();
}
void Slider::HandleRect(RectTransform* rect) {
  handle_ = rect;
  UpdateVisuals();
}

float Slider::Constrain(float v) const {
  // NaN would pass through the clamp and, never equal to itself, count as a change on each Set.
  if (std::isnan(v)) v = min_;
  // std::clamp needs ordered bounds, and min_ may exceed max_.
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
  const float next = Constrain(v);
  const bool changed = next != value_;
  value_ = next;
  // Runs even for an unchanged value, since a new range moves the handle: 5 of 10 sits at 0.5, 5
  // of 20 at 0.25.
  UpdateVisuals();
  // Comes last, so handlers see the new value and anchors already in place.
  if (changed && notify) onValueChanged_.Invoke(value_);
}

// Anchors are fractions of the parent, so measuring the pointer against that same parent puts the
// handle under it.
RectTransform* Slider::Track() const {
  for (RectTransform* part : {handle_.Get(), fill_.Get()})
    if (part && part->Owner()->Parent())
      if (auto* parent = part->Owner()->Parent()->GetComponent<RectTransform>()) return parent;
  return GetComponent<RectTransform>();
}

void Slider::SetFromPointer(Vec2 screen) {
  RectTransform* track = Track();
  if (!track) return;
  const Rect r = track->LocalRect();
  const Vec2 p = track->ScreenToLocal(screen);
  float t = 0;
  switch (direction_) {
    // With the pivot centred on a 200 wide track, r.x is -100, so p.x = 50 gives 0.75, or 0.25
    // right to left. NormalizedValue clamps positions beyond the ends.
    case SliderDirection::LeftToRight: t = r.width > 0 ? (p.x - r.x) / r.width : 0; break;
    case SliderDirection::RightToLeft: t = r.width > 0 ? 1 - (p.x - r.x) / r.width : 0; break;
    case SliderDirection::BottomToTop: t = r.height > 0 ? (p.y - r.y) / r.height : 0; break;
    case SliderDirection::TopToBottom: t = r.height > 0 ? 1 - (p.y - r.y) / r.height : 0; break;
  }
  NormalizedValue(t);
}

void Slider::UpdateVisuals() {
  const float n = NormalizedValue();
  const bool horizontal = direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
  const bool reversed = direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
  if (RectTransform* fill = fill_.Get()) {
    Vec2 min{0, 0}, max{1, 1};
    float& lo = horizontal ? min.x : min.y;
    float& hi = horizontal ? max.x : max.y;
    if (reversed)
      lo = 1 - n;
    else
      hi = n;
    fill->Anchors(min, max);
  }
  if (RectTransform* handle = handle_.Get()) {
    const float at = reversed ? 1 - n : n;
    handle->Anchors(horizontal ? Vec2{at, 0} : Vec2{0, at}, horizontal ? Vec2{at, 1} : Vec2{1, at});
  }
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (IsInteractable()) SetFromPointer(event.position);
}

// Only drags along the slider, so a slider in a list lets the list scroll.
bool Slider::WantsDrag(Vec2 moved) const {
  if (!IsInteractable()) return false;
  const bool horizontal = direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
  // A tie goes to the slider.
  return horizontal ? std::abs(moved.x) >= std::abs(moved.y) : std::abs(moved.y) >= std::abs(moved.x);
}
void Slider::OnBeginDrag(const PointerEvent& event) { SetFromPointer(event.position); }
void Slider::OnDrag(const PointerEvent& event) {
  // Checked on each move, so a slider disabled mid-drag keeps its value.
  if (IsInteractable()) SetFromPointer(event.position);
}
void Slider::OnEndDrag(const PointerEvent&) {}

}  // namespace platform::ui
