/*
 * Tests convex splitting and hull building as plain geometry, with no engine or scene. Area and
 * Convex judge the results separately from the code under test: each piece must be convex,
 * counter-clockwise and within the corner limit, and the areas must add up to the outline's, which
 * shows up gaps and overlaps. Outlines that enclose nothing must give an empty result.
 */
#include "platform/physics/collider_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

// Shoelace sum, signed by winding: a unit square gives 1 counter-clockwise and -1 clockwise.
float Area(const std::vector<Vec2>& p) {
  float twice = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice * 0.5f;
}

// Looks at the turn at each three corners in a row, wrapping at the end. A right turn gives a
// negative cross product and fails; the small tolerance lets straight runs pass.
bool Convex(const std::vector<Vec2>& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < -1e-6f) return false;
  }
  return true;
}

}  // namespace

TEST(ConvexPieces, SplitsOutlinesIntoConvexPiecesOfTheSameArea) {
  struct Case {
    const char* name;
    std::vector<Vec2> outline;
    float area;
  };
  std::vector<Vec2> circle;
  for (int i = 0; i < 20; ++i) circle.push_back({std::cos(i * 0.314159f), std::sin(i * 0.314159f)});
  // The U is a 2 x 2 square less a 1.8 x 1.9 hollow: 4 - 3.42 = 0.58. The 20-gon has more corners
  // than the limit of 8, so it must be split although it is already convex.
  const Case cases[] = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
      {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
      {"cup wall (U shape)",
       {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}, {0.9f, 1}, {0.9f, -0.9f}, {-0.9f, -0.9f}, {-0.9f, 1}},
       0.58f},
      {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
      {"20-gon", circle, Area(circle)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto pieces = ConvexPieces(c.outline, 8);
    ASSERT_FALSE(pieces.empty());
    float total = 0;
    for (const auto& piece : pieces) {
      EXPECT_GE(piece.size(), 3u);
      EXPECT_LE(piece.size(), 8u);
      EXPECT_TRUE(Convex(piece));
      EXPECT_GT(Area(piece), 0);  // counter-clockwise
      total += Area(piece);
    }
    EXPECT_NEAR(total, c.area, 1e-3f);
  }
}

TEST(ConvexPieces, ACupWallNeedsFewPieces) {
  // Few pieces means few inner seams for small drops to catch on.
  const auto pieces =
      ConvexPieces({{-1, 1}, {-1, -1}, {1, -1}, {1, 1}, {0.9f, 1}, {0.9f, -0.9f}, {-0.9f, -0.9f}, {-0.9f, 1}}, 8);
  EXPECT_LE(pieces.size(), 3u);
}

TEST(ConvexPieces, RefusesWhatHasNoArea) {
  EXPECT_TRUE(ConvexPieces({}, 8).empty());
  EXPECT_TRUE(ConvexPieces({{0, 0}, {1, 1}}, 8).empty());
  EXPECT_TRUE(ConvexPieces({{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 8).empty());              // collinear
  EXPECT_TRUE(ConvexPieces({{0, 0}, {0, 0}, {0.0001f, 0}, {0, 0.0001f}}, 8).empty());  // welded together
  EXPECT_TRUE(ConvexPieces({{0, 0}, {NAN, 0}, {1, 1}}, 8).empty());
  // A bow tie crosses itself: no piece rather than a wrong one.
  EXPECT_TRUE(ConvexPieces({{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 8).empty());
}

TEST(ConvexHull, WeldsCloseCornersAndDropsInnerPoints) {
  // The last point lies 0.0001 from (1, 1), inside the weld distance of 0.0025, and (0.5, 0.5) is
  // inside the square, so four corners remain.
  const auto hull = ConvexHull({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5f, 0.5f}, {1.0001f, 1}}, 0.0025f);
  ASSERT_EQ(hull.size(), 4u);
  EXPECT_NEAR(Area(hull), 1, 1e-3f);
  EXPECT_TRUE(ConvexHull({{0, 0}, {1, 0}, {2, 0}}, 0.0025f).empty());
}
