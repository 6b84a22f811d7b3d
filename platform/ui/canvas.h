#pragma once
// Canvas: the root of a UI tree, drawn over the cameras as a screen-space
// overlay and hit by pointer presses.
//
// Rules:
// - A root canvas (no canvas above it) covers the whole screen: its
//   rectangle is the screen size divided by the scale factor, centred on the
//   screen, whatever its own RectTransform says. A canvas inside another one
//   is laid out like any other element.
// - Root canvases draw in rising SortingOrder; equal orders draw in the
//   order they became active. Later ones are on top and are hit first.
// - The scale factor comes from a CanvasScaler on the same object, or is 1.
// - Adds a RectTransform to its object if it has none.
#include "platform/core/component.h"
#include "platform/core/math_types.h"
#include "platform/render/affine2.h"

namespace platform::ui {

class UiEventSystem;

class Canvas final : public Component {
 public:
  int SortingOrder() const { return sortingOrder_; }
  void SortingOrder(int order) { sortingOrder_ = order; }

  bool IsRootCanvas() const;
  // Screen pixels per canvas unit.
  float ScaleFactor() const;
  // The screen in pixels, as the UI event system knows it.
  Vec2 ScreenSize() const;
  // The screen in canvas units.
  Vec2 Size() const;
  // A root canvas's rectangle in its own space, and its own space to pixels.
  Rect RootRect() const;
  Affine2 RootToScreen() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UiEventSystem;
  int sortingOrder_ = 0;
  // The system that draws this canvas; systems outlive scene objects.
  UiEventSystem* events_ = nullptr;
};

}  // namespace platform::ui
