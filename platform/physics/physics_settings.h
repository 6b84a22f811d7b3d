#pragma once
// The physics settings content loads at start (a plain, JSON-able record).
//
//   {"gravity":{"x":0,"y":-9.8},"velocityIterations":8,"positionIterations":3,
//    "queriesHitTriggers":true,"continuousCollision":false,"sleepLinearTolerance":0.1,"sleepAngularTolerance":10,
//    "timeToSleep":0.5,"layerCollisionMatrix":[[true,false,...],...]}
//
// Every field may be missing; Sanitised() replaces values the world cannot
// run with (non-finite gravity, iterations outside 1..100) and logs them.
#include <string_view>
#include <vector>

#include "platform/core/math_types.h"

namespace platform {

struct PhysicsSettings {
  Vec2 gravity{0, -9.8f};
  int velocityIterations = 8;
  int positionIterations = 3;
  // Ray casts report trigger colliders too.
  bool queriesHitTriggers = true;
  // Keeps dynamic bodies from passing through static shapes between steps
  // (Box2D's time of impact). Off, as in most 2-D engines by default: in a
  // pile of drops it costs more than the rest of the step and keeps the pile
  // trembling. Without it, make walls thicker than a body moves in a step
  // (a drop at 8 units a second moves 0.16 per 0.02 s step).
  bool continuousCollision = false;
  // A group of touching bodies that all move slower than this for
  // `timeToSleep` seconds falls asleep. Box2D's own limits are far stricter,
  // and a pile of frictionless drops keeps slumping by a hair now and then,
  // so a cup at rest would never sleep by them. 0 leaves sleeping to Box2D.
  float sleepLinearTolerance = 0.1f;   // units per second
  float sleepAngularTolerance = 10.f;  // degrees per second
  float timeToSleep = 0.5f;            // seconds
  // Row a, column b: layers a and b collide. Empty: all layers collide.
  std::vector<std::vector<bool>> layerCollisionMatrix;

  template <class V>
  void Fields(V& v) {
    v("gravity", gravity);
    v("velocityIterations", velocityIterations);
    v("positionIterations", positionIterations);
    v("queriesHitTriggers", queriesHitTriggers);
    v("continuousCollision", continuousCollision);
    v("sleepLinearTolerance", sleepLinearTolerance);
    v("sleepAngularTolerance", sleepAngularTolerance);
    v("timeToSleep", timeToSleep);
    v("layerCollisionMatrix", layerCollisionMatrix);
  }

  PhysicsSettings Sanitised() const;
  // Malformed text is logged and gives the defaults.
  static PhysicsSettings FromJson(std::string_view text);
};

}  // namespace platform
