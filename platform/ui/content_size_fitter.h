#pragma once
// ContentSizeFitter: sizes its element to its content on the axes asked
// for: to the grid on the same object (the scrolled list of a scroll view),
// or else to the natural size of its graphic (a label's text, a picture).
// Runs in the layout pass before the element places its children.
#include "platform/core/component.h"
#include "platform/ui/layout_controller.h"

namespace platform::ui {

enum class FitMode { Unconstrained, PreferredSize };

class ContentSizeFitter final : public Component, public LayoutController {
 public:
  FitMode HorizontalFit() const { return horizontal_; }
  void HorizontalFit(FitMode m) { horizontal_ = m; }
  FitMode VerticalFit() const { return vertical_; }
  void VerticalFit(FitMode m) { vertical_ = m; }

  void LayoutSelf() override;

 private:
  FitMode horizontal_ = FitMode::Unconstrained;
  FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace platform::ui
