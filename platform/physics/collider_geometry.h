#pragma once
// Internal to the physics library: the shapes a collider describes, in its
// owner's local space, before they become Box2D fixtures.
#include <vector>

#include "platform/core/math_types.h"

namespace platform {

struct ColliderGeometry {
  struct Circle {
    Vec2 center;
    float radius = 0;
  };
  struct Segment {
    Vec2 a, b;
  };
  std::vector<Circle> circles;
  // Simple polygons, either winding; split into convex pieces when needed.
  std::vector<std::vector<Vec2>> polygons;
  std::vector<Segment> segments;
  // Extra thickness of segments (edge colliders).
  float segmentRadius = 0;
};

// Convex pieces of a simple polygon with at most `maxVertices` corners each,
// counter-clockwise. Degenerate input (fewer than 3 distinct corners, no
// area) gives nothing.
std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& polygon, int maxVertices);

// The convex hull, counter-clockwise, of points at least `weld` apart;
// empty when fewer than 3 corners or no area remain.
std::vector<Vec2> ConvexHull(const std::vector<Vec2>& points, float weld);

}  // namespace platform
