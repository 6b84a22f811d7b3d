#pragma once
// The reference cup of the physics and liquid benchmarks: a 1.5 x 2 glass
// holding 255 liquid drops of radius 0.04-0.06 (poured by the liquid kit)
// and 30 toppings, stepped at 0.02 s with 8 velocity and 3 position
// iterations, with a catch area below that ends drops poured out of it the
// way the game does (their life is cut to 0.1 s).
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "platform/core/engine.h"
#include "platform/core/math_types.h"

namespace platform {
class DropSpawner;
class Rigidbody2D;
}  // namespace platform

namespace fizzmug::bench {

struct ReferenceCup {
  std::unique_ptr<platform::Engine> engine;
  platform::DropSpawner* spawner = nullptr;
  std::vector<platform::Rigidbody2D*> bodies;  // drops and toppings

  // Pours, drops the toppings and lets everything settle. Without sleep no
  // body ever rests, which is the "awake" cup.
  static std::unique_ptr<ReferenceCup> Build(bool allowSleep);

  // One engine frame holding exactly one fixed step.
  void Frame();
  void SetAllowSleep(bool allow);
  int AwakeBodies() const;
  int LiveDrops() const;
  // Drops poured out: gone, or outside the glass.
  int DropsOutsideGlass() const;
  b2World& World();
};

// A world with the same bodies, shapes and settings as `source`, made in the
// same order, with none of the engine around it.
std::unique_ptr<b2World> CloneWorld(b2World& source);

// Sorted copy statistics of per-step times in microseconds.
struct StepStats {
  double median = 0, p99 = 0, max = 0;
};
StepStats Stats(std::vector<double> samples);

}  // namespace fizzmug::bench
