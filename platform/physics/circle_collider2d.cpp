/*
 * Supplies one circle at the local origin; setting an equal radius returns early, a different one
 * triggers a rebuild.
 */
#include "platform/physics/circle_collider2d.h"

#include "platform/physics/collider_geometry.h"

namespace platform {

void CircleCollider2D::Radius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::AppendGeometry(ColliderGeometry& out) const { out.circles.push_back({{0, 0}, radius_}); }

}  // namespace platform
