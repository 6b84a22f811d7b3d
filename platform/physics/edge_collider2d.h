#pragma once
// An open chain of segments through the points, solid from both sides (a
// cup's wall drawn as a line). `EdgeRadius` gives the line a thickness.
#include <vector>

#include "platform/physics/collider2d.h"

namespace platform {

class EdgeCollider2D final : public Collider2D {
 public:
  EdgeCollider2D() = default;
  explicit EdgeCollider2D(std::vector<Vec2> points) : points_(std::move(points)) {}

  const std::vector<Vec2>& Points() const { return points_; }
  void Points(std::vector<Vec2> points);
  float EdgeRadius() const { return edgeRadius_; }
  void EdgeRadius(float radius);

 protected:
  void AppendGeometry(ColliderGeometry& out) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
  float edgeRadius_ = 0;
};

}  // namespace platform
