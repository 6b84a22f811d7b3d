#pragma once
// The closest collider a ray cast found. Reads false when nothing was hit.
#include "platform/core/math_types.h"
#include "platform/core/object.h"

namespace platform {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
  Handle<Collider2D> collider;
  // The body the collider is attached to; empty for a collider without one.
  Handle<Rigidbody2D> rigidbody;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  // 0 at the origin, 1 at the end of the ray.
  float fraction = 0;

  explicit operator bool() const { return collider.IsSet(); }
};

}  // namespace platform
