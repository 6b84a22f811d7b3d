#pragma once
// Sizes a four-column grid for a fixed number of items (`quantity`), one
// frame after it starts: the scrolled content's height, the left padding
// that centres the columns, and the scroll back to the top.
#include "collection/grid_fit.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace platform::ui {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace platform::ui

namespace Scrips::V2 {

class ScaleContent : public platform::Component {
 public:
  static constexpr int kColumns = 4;

  platform::Handle<platform::ui::GridLayoutGroup> layoutButton;
  platform::Handle<platform::ui::RectTransform> rectLayout;
  platform::Handle<platform::ui::RectTransform> rectGroup;
  platform::Handle<platform::ui::ScrollRect> scroll;
  int quantity = 0;

  float AlignLeft() const;

  void Start() override { StartRoutine(CalculateContent()); }

 private:
  GridParts Parts() const;
  platform::Routine CalculateContent();
};

}  // namespace Scrips::V2
