#pragma once
// A 2-D rigid body on the owner object. Colliders on the object and on its
// children (down to the next body) are its shapes.
//
// Rules:
// - Dynamic bodies are moved by the simulation, which writes their position
//   and rotation back to the object after each step. Moving a dynamic
//   object's transform yourself teleports the body before the next step.
// - Kinematic and static bodies follow their transform: moved transforms are
//   pushed to the body before each step.
// - The body is switched off while the object is inactive or the component
//   disabled, and removed when the component is destroyed.
// - Every setter works before the body exists (an object built inside a
//   construction scope); the value is applied when it is made.
// - Angles are degrees, like Transform.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math_types.h"

class b2Body;

namespace platform {

class PhysicsSystem;

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };

class Rigidbody2D final : public Component {
 public:
  Rigidbody2D() = default;
  explicit Rigidbody2D(BodyType type) : type_(type) {}
  ~Rigidbody2D() override;

  BodyType Type() const { return type_; }
  void Type(BodyType type);
  float GravityScale() const { return gravityScale_; }
  void GravityScale(float scale);
  // Velocity damping per second (air or liquid resistance).
  float LinearDrag() const { return linearDrag_; }
  void LinearDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void AngularDrag(float drag);
  bool FreezeRotation() const { return freezeRotation_; }
  void FreezeRotation(bool freeze);
  // Continuous collision against other moving bodies too (fast small pieces);
  // needs PhysicsSettings::continuousCollision.
  bool IsBullet() const { return bullet_; }
  void IsBullet(bool bullet);
  bool AllowSleep() const { return allowSleep_; }
  void AllowSleep(bool allow);

  Vec2 Velocity() const;
  void Velocity(Vec2 velocity);
  float AngularVelocity() const;  // degrees per second
  void AngularVelocity(float degreesPerSecond);
  // The body's own pose, which for a sleeping body may be newer than a
  // transform nobody has read since.
  Vec2 Position() const;
  float Rotation() const;
  // Teleports body and transform at once.
  void Position(Vec2 world);
  float Mass() const;

  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(float torque, ForceMode mode = ForceMode::Force);
  // Kinematic bodies: arrive at `world` during the next step, pushing what
  // is in the way (a teleport would not).
  void MovePosition(Vec2 world);

  bool IsAwake() const;
  void WakeUp();
  void Sleep();
  bool HasBody() const { return body_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsSystem;
  friend class Collider2D;
  friend class SleepGroups;

  PhysicsSystem* System() const;

  BodyType type_ = BodyType::Dynamic;
  float gravityScale_ = 1;
  float linearDrag_ = 0;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;
  bool bullet_ = false;
  bool allowSleep_ = true;
  Vec2 pendingVelocity_;
  float pendingAngularVelocity_ = 0;  // radians per second

  b2Body* body_ = nullptr;
  mutable PhysicsSystem* system_ = nullptr;
  size_t registryIndex_ = static_cast<size_t>(-1);
  // The transform values the body last agreed with; a difference means the
  // game moved the object.
  Vec3 syncedLocalPosition_;
  float syncedLocalRotation_ = 0;
  Vec2 syncedWorldPosition_;
  float syncedWorldRotation_ = 0;
  uint32_t effectorStamp_ = 0;
  float restTime_ = 0;  // seconds below the sleep tolerances
  bool hasMoveTarget_ = false;
  Vec2 moveTarget_;
};

}  // namespace platform
