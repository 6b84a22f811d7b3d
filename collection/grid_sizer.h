#pragma once
// What the grid-sizing components share: the grid, the scrolled content
// whose height they set, the visible area the columns are centred in, and
// the scroll view they send back to the top.
#include "collection/grid_fit.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform::ui {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace platform::ui

namespace Scrips::V2 {

class GridSizer : public platform::Component {
 public:
  platform::Handle<platform::ui::GridLayoutGroup> layoutButton;
  platform::Handle<platform::ui::RectTransform> rectLayout;
  platform::Handle<platform::ui::RectTransform> rectGroup;
  platform::Handle<platform::ui::ScrollRect> scroll;

 protected:
  GridParts Parts() const;
};

}  // namespace Scrips::V2
