#pragma once
// Slider: a value between a minimum and a maximum, set by pressing or
// dragging along the slider.
//
// Rules:
// - The value is always kept within [min, max] (rounded when WholeNumbers);
//   setting it, or changing the range, clamps it.
// - OnValueChanged runs when the value really changes, from code or from the
//   pointer; SetValueWithoutNotify changes it quietly.
// - The pointer maps onto the track: the parent of the handle, else the
//   parent of the fill, else the slider's own rectangle.
// - The fill and handle rectangles are driven by anchors from the value.
#include "platform/core/math_types.h"
#include "platform/core/object.h"
#include "platform/ui/drag_handler.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform::ui {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable, public DragHandler {
 public:
  float MinValue() const { return min_; }
  void MinValue(float v);
  float MaxValue() const { return max_; }
  void MaxValue(float v);
  bool WholeNumbers() const { return wholeNumbers_; }
  void WholeNumbers(bool v);
  float Value() const { return value_; }
  void Value(float v);
  void SetValueWithoutNotify(float v);
  // The value as 0..1 of the range (0 when the range is empty).
  float NormalizedValue() const;
  void NormalizedValue(float t);
  SliderDirection Direction() const { return direction_; }
  void Direction(SliderDirection d);

  RectTransform* FillRect() const { return fill_.Get(); }
  void FillRect(RectTransform* rect);
  RectTransform* HandleRect() const { return handle_.Get(); }
  void HandleRect(RectTransform* rect);

  UiEvent<float>& OnValueChanged() { return onValueChanged_; }

  void OnPointerDown(const PointerEvent& event) override;
  bool WantsDrag(Vec2 moved) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  float Constrain(float v) const;
  void Set(float v, bool notify);
  void SetFromPointer(Vec2 screen);
  RectTransform* Track() const;
  void UpdateVisuals();

  float min_ = 0, max_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Handle<RectTransform> fill_, handle_;
  UiEvent<float> onValueChanged_;
};

}  // namespace platform::ui
