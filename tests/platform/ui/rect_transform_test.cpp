/*
 * Checks how anchors, pivot, anchored position and size delta turn into a rectangle, first through
 * the static RectTransform::Place with literal numbers, then through live elements on the
 * fixture's canvas. The live tests also cross between the rectangle and the object's Transform in
 * both directions. Their screen numbers rest on the 1080 x 1920 canvas, whose centre is screen
 * (540, 960).
 */
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "ui_test_scene.h"

namespace platform::ui {
namespace {

using testing::ExpectNear;
using testing::UiTest;

// `position` is where the pivot lands in the parent's space; `rect` is measured from that pivot,
// not from the parent.
struct PlaceCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Vec2 position;
  Rect rect;
};

class PlaceTest : public ::testing::TestWithParam<PlaceCase> {};

// The parent is the reference canvas: centred on its pivot, 1080 x 1920.
TEST_P(PlaceTest, PivotAndRectangleFollowAnchors) {
  const PlaceCase& c = GetParam();
  const Placement p = RectTransform::Place({-540, -960, 1080, 1920}, c.anchorMin, c.anchorMax, c.pivot,
                                           c.anchoredPosition, c.sizeDelta);
  ExpectNear(p.position, c.position);
  ExpectNear(p.rect, c.rect);
}

// Size is the anchor span plus sizeDelta: StretchInset gets 1080 - 40 = 1040 by 1920 - 20 = 1900.
// A pinned pivot sits at the anchor plus anchoredPosition: TopLeftPinned goes from (-540, 960) to
// (-530, 940).
INSTANTIATE_TEST_SUITE_P(
    Anchors, PlaceTest,
    ::testing::Values(
        PlaceCase{"CentrePinned",
                  {.5f, .5f},
                  {.5f, .5f},
                  {.5f, .5f},
                  {100, 50},
                  {200, 100},
                  {100, 50},
                  {-100, -50, 200, 100}},
        PlaceCase{"StretchFull", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0}, {-540, -960, 1080, 1920}},
        PlaceCase{"StretchInset", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -20}, {0, 0}, {-520, -950, 1040, 1900}},
        PlaceCase{"TopLeftPinned", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {-530, 940}, {0, -50, 100, 50}},
        PlaceCase{"BottomBar", {0, 0}, {1, 0}, {.5f, 0}, {0, 30}, {0, 200}, {0, -930}, {-540, 0, 1080, 200}},
        PlaceCase{"BottomRightPivot", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {300, 100}, {530, -950}, {-300, 0, 300, 100}}),
    [](const ::testing::TestParamInfo<PlaceCase>& testInfo) { return std::string(testInfo.param.name); });

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, ChildRectangleFollowsParentPlacementAndScale) {
  RectTransform* panel = Element("Panel", nullptr, {100, 0}, {400, 400});
  RectTransform* corner = Element("Corner", panel->Owner(), {0, 0}, {100, 50});
  corner->Anchors({1, 1}, {1, 1});
  corner->Pivot({1, 1});
  // The panel's top-right corner is at screen (840, 1160), and the element's pivot sits on it, so
  // its rectangle starts 100 left and 50 below.
  ExpectNear(corner->ScreenRect(), {740, 1110, 100, 50});

  // The transform's scale applies about the parent's pivot (screen 640, 960).
  panel->Owner()->GetTransform().LocalScale({2, 2, 1});
  // Doubled, that corner moves to (1040, 1360) and the element grows to 200 x 100.
  ExpectNear(corner->ScreenRect(), {840, 1260, 200, 100});
  EXPECT_TRUE(corner->ContainsScreenPoint({1000, 1300}));
  EXPECT_FALSE(corner->ContainsScreenPoint({830, 1300}));
}

TEST_F(RectTransformTest, LayoutPassWritesTransformsAsScreenPixels) {
  RectTransform* panel = Element("Panel", nullptr, {100, -200}, {400, 400});
  ui.UpdateLayout();
  const Vec3 p = panel->Owner()->GetTransform().Position();
  ExpectNear(Vec2{p.x, p.y}, Vec2{640, 760});
}

// Game code places UI objects by world position (the tutorial hand on a
// button) or with move tweens; the rectangle follows.
TEST_F(RectTransformTest, MovingTheTransformMovesTheElement) {
  RectTransform* hand = Element("Hand", nullptr, {0, 0}, {100, 100});
  RectTransform* target = Element("Target", nullptr, {-200, 300}, {50, 50});
  ui.UpdateLayout();
  hand->Owner()->GetTransform().Position(target->Owner()->GetTransform().Position());
  ExpectNear(hand->AnchoredPosition(), {-200, 300});
  ExpectNear(hand->ScreenRect(), {290, 1210, 100, 100});
  ui.UpdateLayout();  // the pass keeps it there
  ExpectNear(hand->ScreenRect(), {290, 1210, 100, 100});

  hand->AnchoredPosition({10, 20});  // and the rectangle still moves the transform
  // No layout pass runs before this read, so the setter's effect must already show.
  const Vec3 p = hand->Owner()->GetTransform().Position();
  ExpectNear(Vec2{p.x, p.y}, {550, 980});
}

TEST_F(RectTransformTest, SetSizeKeepsStretchAnchors) {
  RectTransform* rt = Element("Stretch", nullptr, {0, 0}, {0, 0});
  rt->Anchors({0, 0}, {1, 1});
  rt->SetSize({500, 300});
  // The anchors span the whole canvas, so the delta is negative: -580 by -1620.
  ExpectNear(rt->SizeDelta(), {500 - 1080, 300 - 1920});
  ExpectNear(rt->Size(), {500, 300});
}

}  // namespace
}  // namespace platform::ui
