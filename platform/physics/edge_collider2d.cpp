/*
 * Turns the edge collider's points into segments, and calls ShapeChanged when the points or the
 * radius are replaced.
 */
#include "platform/physics/edge_collider2d.h"

#include "platform/physics/collider_geometry.h"

namespace platform {

void EdgeCollider2D::Points(std::vector<Vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void EdgeCollider2D::EdgeRadius(float radius) {
  if (radius == edgeRadius_) return;
  edgeRadius_ = radius;
  ShapeChanged();
}

void EdgeCollider2D::AppendGeometry(ColliderGeometry& out) const {
  // Three points give two segments; fewer than two points give none.
  for (size_t i = 1; i < points_.size(); ++i) out.segments.push_back({points_[i - 1], points_[i]});
  out.segmentRadius = edgeRadius_;
}

}  // namespace platform
