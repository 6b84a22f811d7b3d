/*
 * Works out the forces a liquid puts on one body and asks for sleeping bodies to be woken when the
 * liquid changes. Setters store a value and raise wakePending_ when it differs; PhysicsSystem
 * reads that flag in ApplyEffectors, picks the bodies touching Area() and calls Push for each
 * awake one before the world steps.
 */
#include "platform/physics/buoyancy_effector2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "platform/core/game_object.h"
#include "platform/physics/box2d_math.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_system.h"

namespace platform {

void BuoyancyEffector2D::OnEnable() {
  if (!system_) system_ = &PhysicsSystem::Get();
  wakePending_ = true;
  system_->Register(*this);
}

void BuoyancyEffector2D::OnDisable() {
  if (system_) system_->Unregister(*this);
}

void BuoyancyEffector2D::SurfaceLevel(float level) {
  if (level != surfaceLevel_) Changed();
  surfaceLevel_ = level;
}
void BuoyancyEffector2D::Density(float density) {
  if (density != density_) Changed();
  density_ = density < 0 ? 0 : density;
}
void BuoyancyEffector2D::LinearDrag(float drag) {
  if (drag != linearDrag_) Changed();
  linearDrag_ = drag < 0 ? 0 : drag;
}
void BuoyancyEffector2D::AngularDrag(float drag) {
  if (drag != angularDrag_) Changed();
  angularDrag_ = drag < 0 ? 0 : drag;
}
void BuoyancyEffector2D::FlowAngle(float degrees) {
  if (degrees != flowAngle_) Changed();
  flowAngle_ = degrees;
}
void BuoyancyEffector2D::FlowMagnitude(float magnitude) {
  if (magnitude != flowMagnitude_) Changed();
  flowMagnitude_ = magnitude;
}
void BuoyancyEffector2D::ColliderMask(LayerMask mask) {
  if (mask != colliderMask_) Changed();
  colliderMask_ = mask;
}

float BuoyancyEffector2D::SurfaceY() const { return GetTransform().Position().y + surfaceLevel_; }

Collider2D* BuoyancyEffector2D::Area() const {
  if (!Owner()) return nullptr;
  for (Collider2D* c : Owner()->GetComponents<Collider2D>())
    if (c->IsTrigger() && c->IsActiveAndEnabled()) return c;
  return nullptr;
}

void BuoyancyEffector2D::Push(b2Body& body, float surfaceY, const b2Vec2& gravity) const {
  // How much of the body is below the surface, from the bounds of its solid shapes.
  b2AABB box;
  // Placeholder only: the first solid child replaces it, so the world origin is never merged into
  // the bounds.
  box.lowerBound.SetZero();
  box.upperBound.SetZero();
  bool any = false;
  float area = 0;
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    if (f->IsSensor()) continue;
    // The shape where it is now; a fixture's own bounds cover the whole last move.
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      b2AABB child;
      f->GetShape()->ComputeAABB(&child, body.GetTransform(), i);
      if (any)
        box.Combine(child);
      else
        box = child;
      any = true;
    }
    b2MassData unit;
    // At density 1 the mass equals the shape's area, whatever the fixture's own density is.
    f->GetShape()->ComputeMass(&unit, 1.f);
    area += unit.mass;
  }
  if (!any) return;
  const float bottom = box.lowerBound.y, top = box.upperBound.y;
  if (surfaceY <= bottom) return;
  const float height = std::max(top - bottom, 1e-6f);
  // Bottom 0, top 2 and surface 0.5 give 0.25; a surface above the top is held at 1.
  const float submerged = std::clamp((surfaceY - bottom) / height, 0.f, 1.f);

  // Archimedes: the weight of the liquid pushed aside, against gravity.
  const float displaced = density_ * area * submerged;
  // With gravity scale 1, liquid density 2, area 1 and half submerged displace 1, so gravity (0,
  // -9.8) gives a lift of (0, 9.8), enough to hold a body of mass 1.
  const b2Vec2 lift = (-displaced * body.GetGravityScale()) * gravity;
  // Level with the middle of the submerged part and at the centre of mass in x, so that vertical
  // gravity adds no turning.
  const b2Vec2 at(body.GetWorldCenter().x, bottom + (std::min(surfaceY, top) - bottom) * 0.5f);
  body.ApplyForce(lift, at, false);

  // Scaled by mass, so light and heavy bodies slow down alike; the flow below is a plain force and
  // speeds up light ones more.
  const b2Vec2 drag = (-linearDrag_ * body.GetMass() * submerged) * body.GetLinearVelocity();
  body.ApplyForceToCenter(drag, false);
  body.ApplyTorque(-angularDrag_ * body.GetInertia() * submerged * body.GetAngularVelocity(), false);

  if (flowMagnitude_ != 0) {
    const float a = b2::ToRadians(flowAngle_);
    body.ApplyForceToCenter(b2::ForceToB2(Vec2{std::cos(a), std::sin(a)} * (flowMagnitude_ * submerged)), false);
  }
}

}  // namespace platform
