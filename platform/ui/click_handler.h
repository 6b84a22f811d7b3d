#pragma once
// A component that turns a press and release on its object into a click.
// The UI looks for it from the pressed graphic up its parents; the nearest
// one gets the click when the pointer is released over the same object and
// no drag took the press over.
#include "platform/ui/pointer_event.h"

namespace platform::ui {

class ClickHandler {
 public:
  virtual ~ClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
  // The press became a drag (a scroll) and will not click.
  virtual void OnClickCancelled() {}
};

}  // namespace platform::ui
