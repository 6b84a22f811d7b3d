/*
 * Turns raw spawner settings into a corrected copy and leaves the original as it was. Floats are
 * first checked for being finite, falling back to the struct's own defaults, and only then held to
 * their ranges. Sizes that are not positive go back to the default, while other bounded values
 * move to the nearest limit, without a log line except for the pool size. Fill colour, default
 * count and layer pass through unchecked.
 */
#include "platform/liquid/drop_spawner_settings.h"

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"

namespace platform {
namespace {

// Infinity is refused as well as NaN: an infinite lifetime becomes the default 0, which still
// means no limit.
float Finite(float value, float fallback, const char* name) {
  if (std::isfinite(value)) return value;
  Log::Warn("drop spawner: ", name, " is not a number; using ", fallback);
  return fallback;
}

}  // namespace

DropSpawnerSettings DropSpawnerSettings::Sanitised() const {
  const DropSpawnerSettings d;
  DropSpawnerSettings s = *this;
  s.dropSize = Finite(dropSize, d.dropSize, "dropSize");
  s.speed = Finite(speed, d.speed, "speed");
  s.delay = std::max(0.f, Finite(delay, d.delay, "delay"));
  s.lifetime = Finite(lifetime, d.lifetime, "lifetime");
  s.colliderSize = Finite(colliderSize, d.colliderSize, "colliderSize");
  if (s.colliderSize <= 0) {
    Log::Warn("drop spawner: colliderSize ", colliderSize, " is not positive; using ", d.colliderSize);
    s.colliderSize = d.colliderSize;
  }
  if (s.dropSize <= 0) {
    Log::Warn("drop spawner: dropSize ", dropSize, " is not positive; using ", d.dropSize);
    s.dropSize = d.dropSize;
  }
  // The finite check has to come first, since std::clamp would hand a NaN straight through.
  s.alphaCutoff = std::clamp(Finite(alphaCutoff, d.alphaCutoff, "alphaCutoff"), 0.01f, 0.99f);
  // A pool of 0 becomes 1 and one of 5000 becomes 4096; the default 255 is not used here.
  if (poolSize < 1 || poolSize > kMaxPoolSize) {
    s.poolSize = std::clamp(poolSize, 1, kMaxPoolSize);
    Log::Warn("drop spawner: poolSize ", poolSize, " is outside 1..", kMaxPoolSize, "; using ", s.poolSize);
  }
  s.density = std::max(0.f, Finite(density, d.density, "density"));
  s.friction = std::max(0.f, Finite(friction, d.friction, "friction"));
  s.bounciness = std::max(0.f, Finite(bounciness, d.bounciness, "bounciness"));
  s.gravityScale = Finite(gravityScale, d.gravityScale, "gravityScale");
  s.linearDrag = std::max(0.f, Finite(linearDrag, d.linearDrag, "linearDrag"));
  s.spread = std::max(0.f, Finite(spread, d.spread, "spread"));
  return s;
}

}  // namespace platform
