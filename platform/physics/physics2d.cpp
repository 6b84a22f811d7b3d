/*
 * Forwards static calls to the current engine's PhysicsSystem, which Get creates with default
 * settings if the engine has none yet.
 */
#include "platform/physics/physics2d.h"

#include "platform/physics/physics_system.h"

namespace platform {

Vec2 Physics2D::Gravity() { return PhysicsSystem::Get().Gravity(); }
void Physics2D::Gravity(Vec2 gravity) { PhysicsSystem::Get().Gravity(gravity); }

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
  return PhysicsSystem::Get().Raycast(origin, direction, distance, mask);
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  PhysicsSystem::Get().IgnoreLayerCollision(a, b, ignore);
}

// Layers outside 0..31 collide with everything, so they give false here.
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return !PhysicsSystem::Get().CollisionMatrix().Collides(a, b); }

}  // namespace platform
