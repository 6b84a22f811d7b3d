/*
 * Replaces the outline and reports the change so the shape is rebuilt; the geometry hook hands
 * over the raw points.
 */
#include "platform/physics/polygon_collider2d.h"

#include "platform/physics/collider_geometry.h"

namespace platform {

void PolygonCollider2D::Points(std::vector<Vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void PolygonCollider2D::AppendGeometry(ColliderGeometry& out) const { out.polygons.push_back(points_); }

}  // namespace platform
