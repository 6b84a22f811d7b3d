#pragma once
// An axis-aligned box in the owner's local space, centred on the offset.
#include "platform/physics/collider2d.h"

namespace platform {

class BoxCollider2D final : public Collider2D {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vec2 size) : size_(size) {}

  Vec2 Size() const { return size_; }
  void Size(Vec2 size);

 protected:
  void AppendGeometry(ColliderGeometry& out) const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace platform
