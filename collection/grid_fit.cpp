/*
 * Works out the size of a scrolled grid in FitGrid, which touches no UI object. GridAlignLeft uses
 * it for the padding alone, while ApplyGridFit reads the grid, runs it and writes the results to
 * whichever parts are present.
 */
#include "collection/grid_fit.h"

#include <algorithm>

#include "platform/ui/grid_layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace Scrips::V2 {

GridFit FitGrid(platform::Vec2 cell, platform::Vec2 spacing, int paddingTop, float visibleWidth, int count,
                int columns) {
  GridFit fit;
  if (columns <= 0) columns = 1;
  // Rounds up so a part-filled row counts: 7 items in 3 columns give (7 + 2) / 3 = 3 rows.
  fit.rows = count > 0 ? (count + columns - 1) / columns : 0;
  const float rows = static_cast<float>(fit.rows);
  // With no rows the sum starts at minus one spacing, so it can fall below zero without the max.
  fit.height = std::max(0.f, (rows - 1) * spacing.y + rows * cell.y + 2.f * static_cast<float>(paddingTop));
  const float cols = static_cast<float>(columns);
  fit.paddingLeft = static_cast<int>((visibleWidth - cols * cell.x - (cols - 1) * spacing.x) / 2.f);
  return fit;
}

int GridAlignLeft(const GridParts& parts, int columns) {
  if (!parts.layoutButton) return 0;
  const float width = parts.rectGroup ? parts.rectGroup->Size().x : 0.f;
  return FitGrid(parts.layoutButton->CellSize(), parts.layoutButton->Spacing(), 0, width, 0, columns).paddingLeft;
}

GridFit ApplyGridFit(const GridParts& parts, int count, int columns, bool scrollToTop) {
  platform::ui::GridLayoutGroup* grid = parts.layoutButton;
  if (!grid) return {};
  const float width = parts.rectGroup ? parts.rectGroup->Size().x : 0.f;
  const GridFit fit = FitGrid(grid->CellSize(), grid->Spacing(), grid->Padding().top, width, count, columns);
  if (parts.rectLayout) parts.rectLayout->SizeDelta({0, fit.height});
  if (scrollToTop && parts.scroll) parts.scroll->VerticalNormalizedPosition(1);
  platform::ui::RectOffset padding = grid->Padding();
  padding.left = fit.paddingLeft;
  grid->Padding(padding);
  return fit;
}

}  // namespace Scrips::V2
