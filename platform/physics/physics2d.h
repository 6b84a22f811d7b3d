#pragma once
// The game's door to the current engine's 2-D physics: gravity, ray casts
// and the layer matrix, as the gameplay code reads and writes them.
//
//   platform::Physics2D::Gravity({20 * nx, 10 * ny});
//   if (auto hit = platform::Physics2D::Raycast(origin, {0, -1}, length, mask)) ...
#include "platform/core/math_types.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/raycast_hit2d.h"

namespace platform {

class Physics2D {
 public:
  static Vec2 Gravity();
  static void Gravity(Vec2 gravity);
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask = kAllLayers);
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
};

}  // namespace platform
