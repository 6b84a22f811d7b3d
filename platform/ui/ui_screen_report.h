#pragma once
// Where each UI object of the active canvases is on screen, for the state
// dump: the part left visible by its masks and the screen's edges, and
// whether a press there would reach it now. Taken once, after one layout
// pass, so a dump of hundreds of objects stays cheap.
//
// Rectangles are screen pixels with the origin at the top-left corner (the
// way screenshots are read), unlike the UI's own bottom-left convention.
#include <optional>
#include <unordered_map>

#include "platform/core/math_types.h"

namespace platform {
class GameObject;
}

namespace platform::ui {

class UiEventSystem;

struct UiOnScreen {
  Rect bounds;                  // the whole rectangle, wherever it lies
  std::optional<Rect> visible;  // after masks and the screen; nullopt when nothing shows
  bool pressable = false;       // takes presses, is interactable, and a press at its centre reaches it
};

class UiScreenReport {
 public:
  static UiScreenReport Take(UiEventSystem& ui);
  // nullptr for objects that are not on an active canvas.
  const UiOnScreen* Find(const GameObject& object) const;

 private:
  std::unordered_map<const GameObject*, UiOnScreen> entries_;
};

}  // namespace platform::ui
