/*
 * Keeps a body's settings on the component and forwards them to a Box2D body whenever one exists.
 * Enable, disable and destroy go through the physics system, which is looked up once and cached.
 * Setters store the value first, so it survives without a body, then have the system reapply the
 * settings. Pose and velocity getters prefer the live body and fall back to the transform or the
 * pending values. Forces have no such fallback.
 */
#include "platform/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include "platform/core/game_object.h"
#include "platform/physics/box2d_math.h"
#include "platform/physics/physics_system.h"

namespace platform {

// The cached pointer is compared with the installed system before use, because the system may
// already be gone and the pointer dangling.
Rigidbody2D::~Rigidbody2D() {
  // OnDestroy normally removed the body; this covers a component freed without it.
  if (body_ && system_ && PhysicsSystem::Find() == system_) system_->DestroyBody(*this);
}

PhysicsSystem* Rigidbody2D::System() const {
  if (!system_) system_ = &PhysicsSystem::Get();
  return system_;
}

void Rigidbody2D::OnEnable() { System()->EnableBody(*this); }

// Uses the cached pointer, not System(), so switching off during teardown never installs a new
// system.
void Rigidbody2D::OnDisable() {
  if (system_) system_->DisableBody(*this);
}

void Rigidbody2D::OnDestroy() {
  if (system_) system_->DestroyBody(*this);
}

void Rigidbody2D::Type(BodyType type) {
  if (type == type_) return;
  type_ = type;
  if (body_) System()->ApplyBodySettings(*this);
}

void Rigidbody2D::GravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) System()->ApplyBodySettings(*this);
}

// Negative drag is stored as 0: -2 becomes 0, while 0.5 is kept.
void Rigidbody2D::LinearDrag(float drag) {
  linearDrag_ = drag < 0 ? 0 : drag;
  if (body_) System()->ApplyBodySettings(*this);
}

void Rigidbody2D::AngularDrag(float drag) {
  angularDrag_ = drag < 0 ? 0 : drag;
  if (body_) System()->ApplyBodySettings(*this);
}

void Rigidbody2D::FreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (body_) System()->ApplyBodySettings(*this);
}

void Rigidbody2D::IsBullet(bool bullet) {
  bullet_ = bullet;
  if (body_) System()->ApplyBodySettings(*this);
}

void Rigidbody2D::AllowSleep(bool allow) {
  allowSleep_ = allow;
  if (body_) System()->ApplyBodySettings(*this);
}

Vec2 Rigidbody2D::Velocity() const { return body_ ? b2::FromB2(body_->GetLinearVelocity()) : pendingVelocity_; }

void Rigidbody2D::Velocity(Vec2 velocity) {
  pendingVelocity_ = velocity;
  if (body_) body_->SetLinearVelocity(b2::ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
  return b2::ToDegrees(body_ ? body_->GetAngularVelocity() : pendingAngularVelocity_);
}

// The pending value is in radians, so 180 is stored as about 3.14 and the getter converts it back.
void Rigidbody2D::AngularVelocity(float degreesPerSecond) {
  pendingAngularVelocity_ = b2::ToRadians(degreesPerSecond);
  if (body_) body_->SetAngularVelocity(pendingAngularVelocity_);
}

Vec2 Rigidbody2D::Position() const {
  if (body_) return b2::FromB2(body_->GetPosition());
  const Vec3 p = GetTransform().Position();
  return {p.x, p.y};
}

float Rigidbody2D::Rotation() const { return body_ ? b2::ToDegrees(body_->GetAngle()) : GetTransform().Rotation(); }

// Keeps the object's z. The synced values are read after the transform has moved, so the next step
// doesn't take this teleport for a separate move by the game.
void Rigidbody2D::Position(Vec2 world) {
  Transform& t = GetTransform();
  t.Position({world.x, world.y, t.Position().z});
  if (!body_) return;
  body_->SetTransform(b2::ToB2(world), body_->GetAngle());
  body_->SetAwake(true);
  syncedLocalPosition_ = t.LocalPosition();
  syncedLocalRotation_ = t.LocalRotation();
  syncedWorldPosition_ = world;
}

float Rigidbody2D::Mass() const { return body_ ? b2::MassFromB2(body_->GetMass()) : 0.f; }

// Without a body, or on a non-dynamic one, the call is dropped, not queued. An impulse changes
// velocity at once; a force acts over the next world step. Both wake the body.
void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
  if (!body_ || type_ != BodyType::Dynamic) return;
  if (mode == ForceMode::Impulse)
    body_->ApplyLinearImpulseToCenter(b2::ForceToB2(force), true);
  else
    body_->ApplyForceToCenter(b2::ForceToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode) {
  if (!body_ || type_ != BodyType::Dynamic) return;
  if (mode == ForceMode::Impulse)
    body_->ApplyLinearImpulse(b2::ForceToB2(force), b2::ToB2(worldPoint), true);
  else
    body_->ApplyForce(b2::ForceToB2(force), b2::ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode mode) {
  if (!body_ || type_ != BodyType::Dynamic) return;
  if (mode == ForceMode::Impulse)
    body_->ApplyAngularImpulse(b2::TorqueToB2(torque), true);
  else
    body_->ApplyTorque(b2::TorqueToB2(torque), true);
}

// Only a kinematic body gets a target; a second call before the step replaces the first.
void Rigidbody2D::MovePosition(Vec2 world) {
  if (type_ != BodyType::Kinematic) {
    Position(world);
    return;
  }
  moveTarget_ = world;
  hasMoveTarget_ = true;
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
  if (body_ && type_ != BodyType::Static) body_->SetAwake(true);
}

// Box2D also clears the velocities and pending forces of a body put to sleep.
void Rigidbody2D::Sleep() {
  if (body_) body_->SetAwake(false);
}

}  // namespace platform
