#pragma once
// Internal to the physics library: turns a collider's geometry into Box2D
// fixtures on a body, refusing shapes Box2D cannot take (it asserts on
// degenerate polygons, so they must never reach it).
#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

#include "platform/core/math_types.h"
#include "platform/physics/collider_geometry.h"

namespace platform {

// An affine map from the collider owner's local space to body space.
struct LocalToBody {
  b2Vec2 origin{0, 0}, ex{1, 0}, ey{0, 1};

  b2Vec2 Apply(Vec2 p) const { return origin + p.x * ex + p.y * ey; }
  // Circles stay circles: the larger axis wins.
  float RadiusScale() const { return b2Max(ex.Length(), ey.Length()); }
};

struct FixtureMaterial {
  float density = 1;
  float friction = 0.4f;
  float restitution = 0;
  bool sensor = false;
  uintptr_t userData = 0;
};

// Fixtures made on `body`; shapes that cannot be made are skipped and
// counted in `skipped`.
std::vector<b2Fixture*> BuildFixtures(b2Body& body, const ColliderGeometry& geometry, Vec2 offset,
                                      const LocalToBody& map, const FixtureMaterial& material, int& skipped);

}  // namespace platform
