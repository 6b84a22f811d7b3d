#pragma once
// A component that takes part in the UI layout pass, which runs at the end
// of every frame (and before presses are hit-tested and before drawing):
//
// 1. walking each canvas from the top down, for every active object:
//    LayoutSelf() of its controllers (an element sizing itself, e.g. to its
//    content), then LayoutChildren() (placing its children, e.g. a grid);
// 2. once the whole tree is placed, AfterLayout() of every controller met
//    (scroll views keeping their content in range).
// Only enabled controllers on active objects take part.
namespace platform::ui {

class LayoutController {
 public:
  virtual ~LayoutController() = default;
  virtual void LayoutSelf() {}
  virtual void LayoutChildren() {}
  virtual void AfterLayout() {}
};

}  // namespace platform::ui
