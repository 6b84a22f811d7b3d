#pragma once
// A circle collider; the radius scales with the larger of the owner's x and y scale.
#include "platform/physics/collider2d.h"

namespace platform {

class CircleCollider2D final : public Collider2D {
 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float radius) : radius_(radius) {}

  float Radius() const { return radius_; }
  void Radius(float radius);

 protected:
  void AppendGeometry(ColliderGeometry& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace platform
