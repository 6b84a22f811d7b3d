/*
 * Holds a collider's settings and passes changes on to the PhysicsSystem. Trigger and offset
 * changes mark the shape dirty and may queue it, while density, friction and bounciness go through
 * ApplyMaterial without setting that flag. Bounds reads the live fixtures directly.
 */
#include "platform/physics/collider2d.h"

#include <box2d/box2d.h>

#include "platform/core/game_object.h"
#include "platform/physics/box2d_math.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody2d.h"

namespace platform {

// Find's result is only compared with the stored pointer, so a collider that outlives its system
// does not call into it.
Collider2D::~Collider2D() {
  // OnDestroy normally removed the shapes; this covers a component freed without it.
  if ((body_ || ownBody_) && system_ && PhysicsSystem::Find() == system_) system_->DestroyCollider(*this);
}

PhysicsSystem* Collider2D::System() const {
  if (!system_) system_ = &PhysicsSystem::Get();
  return system_;
}

void Collider2D::OnEnable() { System()->EnableCollider(*this); }

void Collider2D::OnDisable() {
  if (system_) system_->DisableCollider(*this);
}

void Collider2D::OnDestroy() {
  if (system_) system_->DestroyCollider(*this);
}

// An index of -1 queues nothing, but the dirty flag stays set.
void Collider2D::ShapeChanged() {
  shapeDirty_ = true;
  if (registryIndex_ != static_cast<size_t>(-1) && system_) system_->MarkPending(*this);
}

void Collider2D::IsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider2D::Offset(Vec2 offset) {
  if (offset == offset_) return;
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::Density(float density) {
  density_ = density < 0 ? 0 : density;
  if (system_) system_->ApplyMaterial(*this);
}

void Collider2D::Friction(float friction) {
  friction_ = friction < 0 ? 0 : friction;
  if (system_) system_->ApplyMaterial(*this);
}

void Collider2D::Bounciness(float bounciness) {
  bounciness_ = bounciness < 0 ? 0 : bounciness;
  if (system_) system_->ApplyMaterial(*this);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const { return attached_; }

bool Collider2D::CompareTag(const std::string& tag) const { return Owner() && Owner()->CompareTag(tag); }

Rect Collider2D::Bounds() const {
  if (fixtures_.empty()) return {};
  b2AABB box;
  box.lowerBound.SetZero();
  box.upperBound.SetZero();
  bool any = false;
  for (b2Fixture* f : fixtures_)
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      // Computed from the body's current transform, one child at a time; the first child replaces
      // the zeroed box so the origin is not included.
      b2AABB child;
      f->GetShape()->ComputeAABB(&child, f->GetBody()->GetTransform(), i);
      if (any)
        box.Combine(child);
      else
        box = child;
      any = true;
    }
  const Vec2 low = b2::FromB2(box.lowerBound), high = b2::FromB2(box.upperBound);
  // Position is the lower corner, followed by the size: 5 to 10 metres across becomes x 1 and
  // width 1.
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace platform
