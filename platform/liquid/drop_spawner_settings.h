#pragma once
// How a drop spawner pours: scene content, JSON-able.
//
// Sizes are world units: `colliderSize` is the radius of a drop's physics
// circle, and `dropSize` says how many of those radii its soft blob reaches
// when the liquid is drawn (the blobs overlap into one fluid).
#include <cstdint>

#include "platform/core/math_types.h"

namespace platform {

struct DropSpawnerSettings {
  Color fillColor{0.35f, 0.7f, 1.f, 1.f};
  // The count `StartEmitting()` uses when none is given.
  int defaultCount = 100;
  float dropSize = 3.5f;
  // Launch speed along the spawner's down direction, units per second.
  float speed = 2;
  // Seconds between two drops (scaled time).
  float delay = 0.03f;
  // Seconds a drop lives; 0 or less: until something ends it.
  float lifetime = 0;
  float colliderSize = 0.05f;
  // The blob field level where liquid begins, 0..1.
  float alphaCutoff = 0.6f;
  // Places in the drop pool: the most drops alive at once.
  int poolSize = 255;
  // Physics of a drop. `layer` < 0: the spawner object's layer.
  int layer = -1;
  float density = 1;
  float friction = 0;
  float bounciness = 0;
  float gravityScale = 1;
  float linearDrag = 0.2f;
  // Sideways scatter of the launch point, in collider radii, so a stream is
  // not a column of balls stacked exactly on one another.
  float spread = 0.3f;

  template <class V>
  void Fields(V& v) {
    v("fillColor", fillColor);
    v("defaultCount", defaultCount);
    v("dropSize", dropSize);
    v("speed", speed);
    v("delay", delay);
    v("lifetime", lifetime);
    v("colliderSize", colliderSize);
    v("alphaCutoff", alphaCutoff);
    v("poolSize", poolSize);
    v("layer", layer);
    v("density", density);
    v("friction", friction);
    v("bounciness", bounciness);
    v("gravityScale", gravityScale);
    v("linearDrag", linearDrag);
    v("spread", spread);
  }

  // Values a spawner cannot pour with are replaced (logged).
  DropSpawnerSettings Sanitised() const;

  static constexpr int kMaxPoolSize = 4096;
};

}  // namespace platform
