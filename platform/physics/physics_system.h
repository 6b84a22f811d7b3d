#pragma once
// The 2-D physics world of one engine (Box2D underneath) and its frame hook.
//
// Each fixed step of scaled time (so a time scale of 0 freezes physics):
//   1. shapes of new, changed or re-parented colliders are built;
//   2. moved transforms of kinematic and static bodies (and of colliders
//      without a body) are pushed to the world, and a dynamic object moved
//      by the game is teleported; changed layers are re-filtered;
//   3. buoyancy effectors push the bodies in them;
//   4. the world steps (velocity and position iterations from the settings);
//   5. dynamic bodies write their position and rotation back to their objects,
//      and groups of touching bodies that have been still long enough
//      (PhysicsSettings' sleep tolerances) are put to sleep;
//   6. contacts that began or ended during the step are delivered to the
//      components of both objects (OnTriggerEnter2D / OnTriggerExit2D /
//      OnCollisionEnter2D). Contacts with an object destroyed meanwhile are
//      dropped. Contacts that end because a collider is switched off are
//      delivered after the next step.
//
// Rules:
// - The app installs the system at start (Install, with the content's
//   settings). Get() installs it on first use too, which suits tests; in the
//   running game that first use may come from inside another system's hook,
//   where adding a system is not safe, so do not rely on it there.
//   Find() never installs (teardown paths).
// - Main thread only; never reached from inside a Box2D callback.
// - Changing gravity wakes every sleeping body, so settled liquid flows
//   again when the phone tilts.
#include <memory>

#include "platform/core/math_types.h"
#include "platform/core/system.h"
#include "platform/physics/layer_collision_matrix.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/raycast_hit2d.h"

class b2Body;
class b2World;

namespace platform {

class BuoyancyEffector2D;
class Collider2D;
class Engine;
class Rigidbody2D;

class PhysicsSystem final : public System {
 public:
  explicit PhysicsSystem(const PhysicsSettings& settings = {});
  ~PhysicsSystem() override;
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  // Adds the system to `engine` (or applies the settings to the one it has).
  static PhysicsSystem& Install(Engine& engine, const PhysicsSettings& settings = {});
  static PhysicsSystem& Get();
  static PhysicsSystem* Find();

  void ApplySettings(const PhysicsSettings& settings);
  PhysicsSettings Settings() const;

  Vec2 Gravity() const;
  void Gravity(Vec2 gravity);
  const LayerCollisionMatrix& CollisionMatrix() const;
  void CollisionMatrix(const LayerCollisionMatrix& matrix);
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool QueriesHitTriggers() const;
  void QueriesHitTriggers(bool hit);

  // The closest collider on a layer of `mask` along the ray. A ray that
  // starts inside a collider does not report that collider.
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask = kAllLayers);

  void FixedStep(float step) override;

  // Enabled rigid bodies, and how many of them are awake.
  int BodyCount() const;
  int AwakeBodyCount() const;
  // The Box2D world, for benchmarks and debugging tools only.
  b2World& World();

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  friend class BuoyancyEffector2D;
  struct State;

  void EnableBody(Rigidbody2D& body);
  void DisableBody(Rigidbody2D& body);
  void DestroyBody(Rigidbody2D& body);
  void ApplyBodySettings(Rigidbody2D& body);

  void EnableCollider(Collider2D& collider);
  void DisableCollider(Collider2D& collider);
  void DestroyCollider(Collider2D& collider);
  void MarkPending(Collider2D& collider);
  void ApplyMaterial(Collider2D& collider);

  void Register(BuoyancyEffector2D& effector);
  void Unregister(BuoyancyEffector2D& effector);

  void AttachPending();
  void Attach(Collider2D& collider);
  void Detach(Collider2D& collider);
  void PushTransforms(float step);
  void ApplyEffectors();
  void PullTransforms();
  void SleepRestingGroups(float step);
  void DeliverContacts();
  void WakeAround(b2Body& body);

  std::unique_ptr<State> state_;
};

}  // namespace platform
