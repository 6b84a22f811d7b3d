/*
 * Turns a list of children into rows and columns of equal cells and writes each child's position.
 * LayoutChildren and CellTopLeft both take the grid's shape and start from BlockFor and a cell's
 * corner from CellCorner, so a queried corner matches the placed one when the count is the same.
 * PreferredSize goes through Columns and Rows instead. Nothing is cached: each call reads the
 * owner's current rectangle, so the element must have its size before its children are placed.
 */
#include "platform/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_parts.h"

namespace platform::ui {
namespace {

// Rounds up, so a part-filled last row counts: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }

Rect OwnRect(const Component& c) {
  const RectTransform* rt = c.Owner() ? UiParts::RectOf(*c.Owner()) : nullptr;
  return rt ? rt->LocalRect() : Rect{};
}

}  // namespace

std::vector<RectTransform*> GridLayoutGroup::LaidOutChildren() const {
  std::vector<RectTransform*> out;
  const GameObject* o = Owner();
  if (!o) return out;
  for (size_t i = 0; i < o->ChildCount(); ++i) {
    GameObject* child = o->Child(i);
    // A child waiting to be destroyed gives up its cell at once, and later siblings move up.
    if (!child->ActiveSelf() || child->IsDestroyPending()) continue;
    if (RectTransform* rt = UiParts::RectOf(*child)) out.push_back(rt);
  }
  return out;
}

int GridLayoutGroup::ColumnsIn(Rect rect, int count) const {
  int columns = 1;
  switch (constraint_) {
    case GridConstraint::FixedColumnCount: columns = constraintCount_; break;
    case GridConstraint::FixedRowCount: columns = std::max(1, CeilDiv(count, constraintCount_)); break;
    case GridConstraint::Flexible: {
      const float width = rect.width - static_cast<float>(padding_.Horizontal());
      const float step = cellSize_.x + spacing_.x;
      // n cells need n - 1 gaps, so one gap is added to the width before dividing: width 320, cell
      // 100 and gap 10 give 330 / 110 = 3. The 0.001 keeps rounding error from losing a column on
      // an exact fit.
      columns = step > 0 ? static_cast<int>(std::floor((width + spacing_.x + 0.001f) / step)) : 1;
      break;
    }
  }
  // At least one column, since callers divide by the result; no more than the cells, so alignment
  // places only columns in use.
  return std::max(1, std::min(columns, std::max(count, 1)));
}

int GridLayoutGroup::Columns(int count) const { return ColumnsIn(OwnRect(*this), count); }

int GridLayoutGroup::Rows(int count) const { return CeilDiv(count, Columns(count)); }

Vec2 GridLayoutGroup::PreferredSize() const {
  const int count = static_cast<int>(LaidOutChildren().size());
  // A fixed column count asks for all its columns even when fewer cells are used.
  const int columns =
      constraint_ == GridConstraint::FixedColumnCount ? constraintCount_ : (count > 0 ? Columns(count) : 0);
  const int rows = count > 0 ? Rows(count) : 0;
  auto extent = [](int n, float cell, float gap) { return n > 0 ? n * cell + (n - 1) * gap : 0.f; };
  return {static_cast<float>(padding_.Horizontal()) + extent(columns, cellSize_.x, spacing_.x),
          static_cast<float>(padding_.Vertical()) + extent(rows, cellSize_.y, spacing_.y)};
}

GridLayoutGroup::Block GridLayoutGroup::BlockFor(Rect r, int count) const {
  Block b;
  b.columns = ColumnsIn(r, count);
  b.rows = CeilDiv(count, b.columns);
  const float blockW = b.columns * cellSize_.x + (b.columns - 1) * spacing_.x;
  const float blockH = b.rows * cellSize_.y + (b.rows - 1) * spacing_.y;
  // Relies on ChildAlignment's order, three per row: MiddleRight is 5, so fx = 1 and fy = 0.5.
  const int a = static_cast<int>(alignment_);
  const float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;
  b.x0 = padding_.left + (r.width - padding_.Horizontal() - blockW) * fx;
  b.y0 = padding_.top + (r.height - padding_.Vertical() - blockH) * fy;
  return b;
}

Vec2 GridLayoutGroup::CellCorner(const Block& b, int index) const {
  const int column = index % b.columns, row = index / b.columns;
  return {b.x0 + column * (cellSize_.x + spacing_.x), -(b.y0 + row * (cellSize_.y + spacing_.y))};
}

Vec2 GridLayoutGroup::CellTopLeft(int index, int count) const {
  return CellCorner(BlockFor(OwnRect(*this), count), index);
}

void GridLayoutGroup::LayoutChildren() {
  const auto children = LaidOutChildren();
  const int count = static_cast<int>(children.size());
  const Block block = BlockFor(OwnRect(*this), count);
  for (int i = 0; i < count; ++i) {
    RectTransform* rt = children[static_cast<size_t>(i)];
    const Vec2 corner = CellCorner(block, i);
    const Vec2 pivot = rt->Pivot();
    // Moves from the cell's top-left corner to the child's pivot: a centred pivot in a 100 x 100
    // cell at (0, 0) lands on (50, -50).
    rt->DriveByLayout({0, 1}, {0, 1}, {corner.x + pivot.x * cellSize_.x, corner.y - (1 - pivot.y) * cellSize_.y},
                      cellSize_);
  }
}

}  // namespace platform::ui
