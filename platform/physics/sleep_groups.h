#pragma once
// Internal to the physics library: puts groups of touching bodies to sleep
// once every body of the group has been slower than the settings' sleep
// tolerances for `timeToSleep` seconds.
//
// Box2D's own limits (0.01 m/s, 2 degrees/s) suit bodies a metre across at
// rest on solid ground; a pile of frictionless drops slumps by a hair now
// and then and would never sleep by them. Groups are Box2D's islands:
// bodies joined by touching solid contacts, never through a static body. A
// group sleeps only as a whole, or Box2D would wake it again at once.
#include <cstdint>
#include <vector>

class b2World;

namespace platform {

class Rigidbody2D;
struct PhysicsSettings;

class SleepGroups {
 public:
  // After a step of `step` seconds; `bodies` are the enabled bodies.
  void Update(const std::vector<Rigidbody2D*>& bodies, b2World& world, const PhysicsSettings& settings, float step);

 private:
  std::vector<uint32_t> parent_;
  std::vector<float> least_;
};

}  // namespace platform
