#pragma once
// A simple polygon (convex or not, either winding) in the owner's local
// space. Concave outlines, such as a cup's wall, are split into convex
// pieces; a self-intersecting or degenerate outline gives no shape (logged).
#include <vector>

#include "platform/physics/collider2d.h"

namespace platform {

class PolygonCollider2D final : public Collider2D {
 public:
  PolygonCollider2D() = default;
  explicit PolygonCollider2D(std::vector<Vec2> points) : points_(std::move(points)) {}

  const std::vector<Vec2>& Points() const { return points_; }
  void Points(std::vector<Vec2> points);

 protected:
  void AppendGeometry(ColliderGeometry& out) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace platform
