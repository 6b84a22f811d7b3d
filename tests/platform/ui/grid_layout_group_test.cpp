/*
 * Checks where a grid places its children, how many columns and rows it chooses, and the size it
 * asks for. The fixture builds a list with three fixed columns; tests add cells and call
 * ui.UpdateLayout() before they read positions, because the grid moves and resizes its children
 * during layout.
 */
#include "platform/ui/grid_layout_group.h"

#include <gtest/gtest.h>

#include "platform/ui/content_size_fitter.h"
#include "ui_test_scene.h"

namespace platform::ui {
namespace {

using testing::ExpectNear;
using testing::UiTest;

class GridLayoutGroupTest : public UiTest {
 protected:
  // A 1000-wide list whose top-left corner is at canvas (-500, 900).
  void SetUp() override {
    list = Element("List", nullptr, {0, 0}, {1000, 600});
    // Anchor and pivot sit at the top, so a change of height moves only the bottom edge. The top
    // is 60 below the canvas top: 960 - 60 = 900.
    list->Anchors({0.5f, 1}, {0.5f, 1});
    list->Pivot({0.5f, 1});
    list->AnchoredPosition({0, -60});
    grid = list->Owner()->AddComponent<GridLayoutGroup>();
    grid->CellSize({300, 200});
    grid->Spacing({20, 10});
    grid->Padding({.left = 30, .right = 0, .top = 10, .bottom = 40});
    grid->Constraint(GridConstraint::FixedColumnCount);
    grid->ConstraintCount(3);
  }
  // Starts at 10 x 10 so that a final size of 300 x 200 can only come from the grid.
  RectTransform* Cell(int i) { return Element("Cell" + std::to_string(i), list->Owner(), {0, 0}, {10, 10}); }
  // Top-left corner of a child on screen.
  Vec2 TopLeft(RectTransform* rt) {
    // Screen y grows upwards and a Rect starts at its bottom left, so the top is y + height.
    const Rect r = rt->ScreenRect();
    return {r.x, r.y + r.height};
  }

  RectTransform* list = nullptr;
  GridLayoutGroup* grid = nullptr;
};

TEST_F(GridLayoutGroupTest, PlacesActiveChildrenRowByRowInSiblingOrder) {
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(Cell(i));
  cells[1]->Owner()->SetActive(false);  // takes no cell
  ui.UpdateLayout();

  // List top-left on screen: (40, 1860); padding (30, 10); step (320, 210).
  const Vec2 expected[] = {{70, 1850}, {0, 0}, {390, 1850}, {710, 1850}, {70, 1640}};
  // Cell 1 is inactive and its {0, 0} is never compared. Cell 2 takes the second place, 70 + 320 =
  // 390, and cell 4 opens the next row at 1850 - 210 = 1640.
  for (int i : {0, 2, 3, 4}) {
    SCOPED_TRACE(i);
    ExpectNear(TopLeft(cells[i]), expected[i]);
    ExpectNear(cells[i]->Size(), {300, 200});
  }
}

TEST_F(GridLayoutGroupTest, ColumnsPerConstraint) {
  struct Case {
    GridConstraint constraint;
    int count;
    int children;
    int columns, rows;
  };
  // Flexible: (1000 - 30 + 20) / 320 = 3 columns fit.
  const Case cases[] = {{GridConstraint::FixedColumnCount, 3, 7, 3, 3},
                        {GridConstraint::FixedColumnCount, 4, 2, 2, 1},
                        {GridConstraint::FixedRowCount, 2, 7, 4, 2},
                        {GridConstraint::Flexible, 0, 7, 3, 3},
                        {GridConstraint::Flexible, 0, 1, 1, 1}};
  for (const Case& c : cases) {
    grid->Constraint(c.constraint);
    if (c.count > 0) grid->ConstraintCount(c.count);
    EXPECT_EQ(grid->Columns(c.children), c.columns);
    EXPECT_EQ(grid->Rows(c.children), c.rows);
  }
}

TEST_F(GridLayoutGroupTest, ContentSizeFitterSizesListToItsRows) {
  auto* fitter = list->Owner()->AddComponent<ContentSizeFitter>();
  // Only the height is fitted, so the width stays 1000 although the grid would ask for 970.
  fitter->VerticalFit(FitMode::PreferredSize);
  for (int i = 0; i < 7; ++i) Cell(i);
  ui.UpdateLayout();
  // 3 rows: 10 + 3 x 200 + 2 x 10 + 40.
  EXPECT_NEAR(list->Size().y, 670, 1e-3f);
  EXPECT_NEAR(list->Size().x, 1000, 1e-3f);
  // Width asked of three fixed columns: 30 + 3 x 300 + 2 x 20.
  EXPECT_NEAR(grid->PreferredSize().x, 970, 1e-3f);
}

TEST_F(GridLayoutGroupTest, AlignmentCentresTheBlock) {
  grid->Padding({});
  grid->Alignment(ChildAlignment::UpperCenter);
  // Three columns are allowed, but a single child makes the block one column wide, and that is
  // what gets centred.
  RectTransform* only = Cell(0);
  ui.UpdateLayout();
  // One cell of 300 centred in 1000.
  ExpectNear(TopLeft(only), {40 + 350, 1860});
}

}  // namespace
}  // namespace platform::ui
