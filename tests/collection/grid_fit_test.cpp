/*
 * Checks the grid arithmetic first on its own and then through the two components that apply it.
 * FitGrid turns cell size, spacing, padding, width and counts into rows, content height and left
 * padding. The component tests build a 1000-wide scroll view, attach a sizer before the first
 * frame and run frames until it has written height and padding back. CollectionAlignment follows
 * the number of entries in the panel, while ScaleContent works from a set quantity.
 */
#include "collection/grid_fit.h"

#include <gtest/gtest.h>

#include "collection/collection_alignment.h"
#include "collection/scale_content.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace {

using platform::GameObject;
using Scrips::V2::FitGrid;

// The fields up to `width` are inputs; `rows`, `height` and `left` are the expected results.
struct FitCase {
  int count, columns;
  platform::Vec2 cell, spacing;
  int top;
  float width;
  int rows;
  float height;
  int left;
};

class GridFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(GridFitTest, RowsHeightAndCentringPadding) {
  const FitCase c = GetParam();
  // The argument order differs from the field order: count and columns come last.
  const Scrips::V2::GridFit fit = FitGrid(c.cell, c.spacing, c.top, c.width, c.count, c.columns);
  EXPECT_EQ(fit.rows, c.rows);
  EXPECT_FLOAT_EQ(fit.height, c.height);
  EXPECT_EQ(fit.paddingLeft, c.left);
}

// Height is the rows, the gaps between them and the top padding twice: 3 * 300 + 2 * 20 + 2 * 10 =
// 960. Centring goes by the columns, not by the entries present, so one entry in three columns
// gives (1000 - 900 - 42) / 2 = 29. Columns wider than the view give a negative padding: (1000 -
// 1200 - 42) / 2 = -121.
INSTANTIATE_TEST_SUITE_P(Examples, GridFitTest,
                         ::testing::Values(
                             // The collection's three columns: 7 entries make 3 rows; (1000 - 900 - 40) / 2 = 30.
                             FitCase{7, 3, {300, 300}, {20, 20}, 10, 1000, 3, 960, 30},
                             // Four columns for 9 items: 3 rows; (1000 - 800 - 60) / 2 = 70.
                             FitCase{9, 4, {200, 200}, {20, 20}, 10, 1000, 3, 660, 70},
                             FitCase{6, 3, {300, 300}, {20, 20}, 10, 1000, 2, 640, 30},
                             // Halves are truncated toward zero, also below zero.
                             FitCase{1, 3, {300, 100}, {21, 0}, 0, 1000, 1, 100, 29},
                             FitCase{1, 3, {400, 100}, {21, 0}, 0, 1000, 1, 100, -121},
                             // Nothing to show: no rows, and no negative height.
                             FitCase{0, 3, {300, 300}, {20, 20}, 0, 1000, 0, 0, 30}));

class GridComponentsTest : public ::testing::Test {
 protected:
  GridComponentsTest() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<platform::ui::Canvas>();
    canvas->AddComponent<platform::ui::RectTransform>()->SetSize({1000, 1600});
    view = GameObject::Create("View", canvas);
    viewRect = view->AddComponent<platform::ui::RectTransform>();
    viewRect->SetSize({1000, 1200});
    scroll = view->AddComponent<platform::ui::ScrollRect>();
    panel = GameObject::Create("Panel", view);
    content = panel->AddComponent<platform::ui::RectTransform>();
    // Anchored along the top edge, the panel takes its width from the view, and SizeDelta().y is
    // its plain height. The pivot at the top makes it grow downwards.
    content->Anchors({0, 1}, {1, 1});
    content->Pivot({0.5f, 1});
    grid = panel->AddComponent<platform::ui::GridLayoutGroup>();
    grid->CellSize({300, 300});
    grid->Spacing({20, 20});
    // The two tens account for the 20 in the expected heights; the left padding starts at 0, so
    // any other value comes from the sizer.
    grid->Padding({0, 0, 10, 10});
    scroll->Content(content);
  }
  void Entries(int n) {
    for (int i = 0; i < n; ++i) GameObject::Create("Entry", panel)->AddComponent<platform::ui::RectTransform>();
  }
  template <class T>
  T* Sizer() {
    // Works for both component types because they share these four field names. Tests call it
    // before running frames, so the references are in place when the component starts.
    T* sizer = panel->AddComponent<T>();
    sizer->layoutButton = grid;
    sizer->rectLayout = content;
    sizer->rectGroup = viewRect;
    sizer->scroll = scroll;
    return sizer;
  }

  platform::Engine engine;
  GameObject* view = nullptr;
  GameObject* panel = nullptr;
  platform::ui::RectTransform* viewRect = nullptr;
  platform::ui::RectTransform* content = nullptr;
  platform::ui::ScrollRect* scroll = nullptr;
  platform::ui::GridLayoutGroup* grid = nullptr;
};

TEST_F(GridComponentsTest, TheCollectionGridIsSizedAFrameAfterItStartsAndAgainAsEntriesArrive) {
  Entries(7);
  auto* sizer = Sizer<Scrips::V2::CollectionAlignment>();
  engine.RunFrames(1);  // starts, waits its frame
  // -1 marks a grid that has not been sized yet.
  EXPECT_EQ(sizer->SizedFor(), -1);
  engine.RunFrames(1);
  EXPECT_EQ(sizer->SizedFor(), 7);
  EXPECT_FLOAT_EQ(content->SizeDelta().y, 960);
  EXPECT_EQ(grid->Padding().left, 30);
  EXPECT_FLOAT_EQ(sizer->AlignLeft(), 30);

  Entries(3);  // a tenth entry starts a fourth row
  // One frame is enough now; the extra wait applies only to the start.
  engine.RunFrames(1);
  EXPECT_EQ(sizer->SizedFor(), 10);
  // Ten entries in three columns need four rows: 60 + 1200 + 20 = 1280.
  EXPECT_FLOAT_EQ(content->SizeDelta().y, 3 * 20 + 4 * 300 + 20);
}

TEST_F(GridComponentsTest, AnEmptyCollectionGridWaitsForItsFirstEntry) {
  auto* sizer = Sizer<Scrips::V2::CollectionAlignment>();
  // Three frames are more than the start needs, so the -1 below comes from the empty panel and not
  // from the wait.
  engine.RunFrames(3);
  EXPECT_EQ(sizer->SizedFor(), -1);
  Entries(1);
  engine.RunFrames(1);
  EXPECT_EQ(sizer->SizedFor(), 1);
  // One row without gaps: 300 + 20.
  EXPECT_FLOAT_EQ(content->SizeDelta().y, 320);
}

TEST_F(GridComponentsTest, TheFixedGridIsSizedForItsQuantity) {
  grid->CellSize({200, 200});
  auto* sizer = Sizer<Scrips::V2::ScaleContent>();
  // No entries are created here: the height has to come from this number alone.
  sizer->quantity = 9;
  engine.RunFrames(2);
  EXPECT_FLOAT_EQ(content->SizeDelta().y, 2 * 20 + 3 * 200 + 20);
  // Four columns fit: (1000 - 4 * 200 - 3 * 20) / 2 = 70, and nine items then fill three rows.
  EXPECT_EQ(grid->Padding().left, 70);
  EXPECT_FLOAT_EQ(sizer->AlignLeft(), 70);
  // 1 is the top of the scroll range, so the list begins at its first row.
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

}  // namespace
