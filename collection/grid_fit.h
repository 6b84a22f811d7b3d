#pragma once
// Sizing a scrolled grid of equal cells for a number of items: the content
// height that shows every row, and the left padding that centres the columns
// in the visible width.
#include "platform/core/math_types.h"

namespace platform::ui {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace platform::ui

namespace Scrips::V2 {

struct GridFit {
  int rows = 0;
  float height = 0;     // (rows - 1) spacings + rows cells + top padding twice; never negative
  int paddingLeft = 0;  // (visible width - columns cells - (columns - 1) spacings) / 2, toward zero
};

GridFit FitGrid(platform::Vec2 cell, platform::Vec2 spacing, int paddingTop, float visibleWidth, int count,
                int columns);

// The parts a sizing component is given; any of them may be missing.
struct GridParts {
  platform::ui::GridLayoutGroup* layoutButton = nullptr;
  platform::ui::RectTransform* rectLayout = nullptr;  // scrolled content: its height is set
  platform::ui::RectTransform* rectGroup = nullptr;   // visible area: its width centres the grid
  platform::ui::ScrollRect* scroll = nullptr;
};

// The left padding that centres `columns` cells in the visible width.
int GridAlignLeft(const GridParts& parts, int columns);

// Sets the content's size delta to (0, height) and the grid's left padding,
// and scrolls to the top when asked. Returns what it applied.
GridFit ApplyGridFit(const GridParts& parts, int count, int columns, bool scrollToTop);

}  // namespace Scrips::V2
