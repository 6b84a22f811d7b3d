/*
 * Checks the 2D affine transform and the orthographic view built on it. The transform tests fix
 * the order in which scale, rotation and translation combine, and what inverting a singular matrix
 * gives. The view tests then follow points from pixels to world units and back, and from world
 * units to clip space. The last test adds a drawing turn, which changes the clip transform and the
 * culling box but leaves the pixel conversions upright.
 */
#include "platform/render/ortho_view.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

TEST(Affine2, ComposesScaleRotateTranslateInThatOrder) {
  const Affine2 m = Affine2::TRS({10, 0}, 90, {2, 1});
  const Vec2 p = m.Apply({1, 0});  // scaled to (2,0), turned to (0,2), moved to (10,2)
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  // The rightmost factor acts on the point first, so this product must be written in the reverse
  // of the order the steps happen.
  const Affine2 same = Affine2::Translate({10, 0}) * Affine2::RotateDegrees(90) * Affine2::Scale({2, 1});
  const Vec2 q = same.Apply({1, 0});
  EXPECT_NEAR(q.x, p.x, 1e-5);
  EXPECT_NEAR(q.y, p.y, 1e-5);
}

TEST(Affine2, InverseUndoesTheTransform) {
  const Affine2 m = Affine2::TRS({3, -4}, 33, {0.5f, 4});
  const Vec2 p{7, 11};
  const Vec2 back = m.Inverse().Apply(m.Apply(p));
  EXPECT_NEAR(back.x, p.x, 1e-4);
  EXPECT_NEAR(back.y, p.y, 1e-4);
  // A zero scale on x flattens the plane to a line and cannot be undone; the identity comes back
  // in place of a division by zero.
  EXPECT_EQ(Affine2::Scale({0, 1}).Inverse(), Affine2::Identity());  // singular: no NaNs
}

struct ScreenCase {
  Vec2 screen;
  Vec2 world;
};

class OrthoConversions : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(OrthoConversions, MapScreenPixelsToWorldAndBack) {
  // Portrait 1080 x 1920, half height 5: the view is 5.625 x 10 units wide and tall.
  const OrthoView view{{1, 2}, 5, 1080, 1920};
  const Vec2 world = view.ScreenToWorld(GetParam().screen);
  EXPECT_NEAR(world.x, GetParam().world.x, 1e-4);
  EXPECT_NEAR(world.y, GetParam().world.y, 1e-4);
  // Feeds the computed world point back in, so the pair of conversions must cancel. The tolerance
  // is wider here because the result is in pixels, not units.
  const Vec2 screen = view.WorldToScreen(world);
  EXPECT_NEAR(screen.x, GetParam().screen.x, 1e-2);
  EXPECT_NEAR(screen.y, GetParam().screen.y, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Points, OrthoConversions,
                         ::testing::Values(ScreenCase{{540, 960}, {1, 2}},          // centre
                                           ScreenCase{{540, 0}, {1, -3}},           // bottom centre
                                           ScreenCase{{540, 1920}, {1, 7}},         // top centre
                                           ScreenCase{{0, 960}, {1 - 2.8125f, 2}},  // left edge
                                           ScreenCase{{1080, 960}, {1 + 2.8125f, 2}},
                                           ScreenCase{{0, 0}, {1 - 2.8125f, -3}}));

TEST(OrthoView, WorldRectCoversTheVisibleArea) {
  const OrthoView view{{0, 0}, 4, 1000, 500};
  const Rect r = view.WorldRect();
  // Half height 4 gives 8 units of height, and the 2:1 screen doubles that to 16 of width, so the
  // left edge is at -8.
  EXPECT_FLOAT_EQ(r.width, 16);
  EXPECT_FLOAT_EQ(r.height, 8);
  EXPECT_FLOAT_EQ(r.x, -8);
  const Vec2 clip = view.WorldToClip().Apply({8, 4});
  EXPECT_FLOAT_EQ(clip.x, 1);
  EXPECT_FLOAT_EQ(clip.y, 1);
  // Pixel y counts up from the bottom: (200, 0) is the bottom-right corner and maps to clip (1,
  // -1).
  const Vec2 corner = OrthoView::PixelToClip(200, 100).Apply({200, 0});
  EXPECT_FLOAT_EQ(corner.x, 1);
  EXPECT_FLOAT_EQ(corner.y, -1);
}

}  // namespace
TEST(OrthoView, ADrawingTurnTurnsClockwiseAboutItsPivotAndWidensTheCullingBox) {
  OrthoView view{{0, 0}, 8, 90, 160};
  view.turnDegrees = 90;
  view.turnPivot = {1, 2};
  const Affine2 clip = view.WorldToClip();
  const OrthoView upright{{0, 0}, 8, 90, 160};
  auto near = [](Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f; };
  // The pivot stays put; a point to its right is drawn below it.
  EXPECT_TRUE(near(clip.Apply({1, 2}), upright.WorldToClip().Apply({1, 2})));
  // (4, 2) lies 3 units right of the pivot; a clockwise quarter turn puts it 3 units below, at (1,
  // -1).
  EXPECT_TRUE(near(clip.Apply({4, 2}), upright.WorldToClip().Apply({1, -1})));
  // Turned a quarter, the box holds the tall screen lying on its side.
  const Rect box = view.WorldRect();
  // The upright view is 9 x 16 units, so the quarter turn swaps the sides to 16 x 9.
  EXPECT_NEAR(box.width, 16, 1e-3);
  EXPECT_NEAR(box.height, 9, 1e-3);
  // The point conversions do not turn.
  EXPECT_TRUE(near(view.WorldToScreen({0, 0}), {45, 80}));
  EXPECT_TRUE(near(view.WorldToScreen({4.5f, 0}), {90, 80}));
}

}  // namespace platform
