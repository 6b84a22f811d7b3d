#pragma once
// GridLayoutGroup: places the active children of its element in a grid of
// equal cells, in sibling order, row by row from the top-left corner.
//
// Rules:
// - Children without a RectTransform, and inactive ones, are left alone and
//   take no cell.
// - The grid drives its children's anchors (top-left), size (the cell) and
//   position every layout pass; their own values are overwritten.
// - Columns: a fixed column count, rows from a fixed row count, or as many
//   columns as fit the width (flexible). The block of cells sits inside the
//   padding by the child alignment.
// - PreferredSize() is what a ContentSizeFitter sizes the element to.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math_types.h"
#include "platform/ui/layout_controller.h"
#include "platform/ui/rect_offset.h"

namespace platform::ui {

class RectTransform;

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
enum class ChildAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class GridLayoutGroup final : public Component, public LayoutController {
 public:
  Vec2 CellSize() const { return cellSize_; }
  void CellSize(Vec2 size) { cellSize_ = size; }
  Vec2 Spacing() const { return spacing_; }
  void Spacing(Vec2 spacing) { spacing_ = spacing; }
  const RectOffset& Padding() const { return padding_; }
  void Padding(RectOffset padding) { padding_ = padding; }
  GridConstraint Constraint() const { return constraint_; }
  void Constraint(GridConstraint c) { constraint_ = c; }
  int ConstraintCount() const { return constraintCount_; }
  void ConstraintCount(int count) { constraintCount_ = count > 0 ? count : 1; }
  ChildAlignment Alignment() const { return alignment_; }
  void Alignment(ChildAlignment a) { alignment_ = a; }

  // The children that get cells, in order.
  std::vector<RectTransform*> LaidOutChildren() const;
  // Columns and rows used for `count` cells.
  int Columns(int count) const;
  int Rows(int count) const;
  // Padding plus the block of cells for the current children.
  Vec2 PreferredSize() const;
  // The top-left corner of cell `index` of `count`, relative to the top-left
  // corner of the element's rectangle (y grows up, so rows go negative).
  Vec2 CellTopLeft(int index, int count) const;

  void LayoutChildren() override;

 private:
  // Where the block of `count` cells starts inside `rect`, and its shape.
  struct Block {
    int columns = 1, rows = 0;
    float x0 = 0, y0 = 0;  // top-left corner, from the rectangle's top-left, y down
  };
  int ColumnsIn(Rect rect, int count) const;
  Block BlockFor(Rect rect, int count) const;
  Vec2 CellCorner(const Block& block, int index) const;

  Vec2 cellSize_{100, 100};
  Vec2 spacing_{};
  RectOffset padding_;
  GridConstraint constraint_ = GridConstraint::Flexible;
  int constraintCount_ = 2;
  ChildAlignment alignment_ = ChildAlignment::UpperLeft;
};

}  // namespace platform::ui
