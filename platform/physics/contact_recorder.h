#pragma once
// Internal to the physics library: listens to Box2D during a step and keeps
// what happened, so that the game hears of it after the step, on the main
// thread, with the world unlocked. Also decides which fixtures may touch,
// by physics layer.
#include <vector>

#include <box2d/box2d.h>

#include "platform/core/math_types.h"
#include "platform/core/object.h"
#include "platform/physics/layer_collision_matrix.h"

namespace platform {

class Collider2D;

struct ContactEvent {
  enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };
  Kind kind = Kind::TriggerEnter;
  Handle<Collider2D> a, b;
  // For collisions: contact points, the normal from a towards b, and b's
  // velocity relative to a.
  int pointCount = 0;
  Vec2 points[2];
  Vec2 normal;
  Vec2 relativeVelocity;
};

class ContactRecorder final : public b2ContactListener, public b2ContactFilter {
 public:
  explicit ContactRecorder(const LayerCollisionMatrix& matrix) : matrix_(matrix) {}

  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  std::vector<ContactEvent>& Events() { return events_; }

  static Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
  }

 private:
  const LayerCollisionMatrix& matrix_;
  std::vector<ContactEvent> events_;
};

}  // namespace platform
