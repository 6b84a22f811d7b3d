/*
 * Turns a width and height into four counter-clockwise corners around the local origin; only a
 * real size change triggers a rebuild.
 */
#include "platform/physics/box_collider2d.h"

#include "platform/physics/collider_geometry.h"

namespace platform {

void BoxCollider2D::Size(Vec2 size) {
  if (size == size_) return;
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::AppendGeometry(ColliderGeometry& out) const {
  const float hx = size_.x * 0.5f, hy = size_.y * 0.5f;
  out.polygons.push_back({{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}});
}

}  // namespace platform
