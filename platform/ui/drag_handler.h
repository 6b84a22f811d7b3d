#pragma once
// A component that follows a pointer once it has moved past the drag
// threshold: scroll views, sliders, the paged panel control.
//
// When a press starts to move, the UI asks the components from the pressed
// graphic up its parents, nearest first, whether they want a drag in that
// direction; the first that says yes gets Begin, every later move and End.
// This is how a vertical list inside a horizontally paged control lets
// sideways swipes through to the pages.
#include "platform/ui/pointer_event.h"

namespace platform::ui {

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // `moved` is the movement from the press position, in screen pixels.
  virtual bool WantsDrag(Vec2 moved) const = 0;
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& event) = 0;
};

}  // namespace platform::ui
