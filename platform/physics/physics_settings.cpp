/*
 * Reads physics settings from JSON and replaces unusable values one field at a time, so a single
 * bad number does not discard the rest.
 */
#include "platform/physics/physics_settings.h"

#include <cmath>

#include "platform/json/json_record.h"
#include "platform/log/log.h"

namespace platform {
namespace {

// Falls back to the default, not to the nearest bound: 150 velocity iterations become 8, not 100.
int ClampIterations(int value, int fallback, const char* name) {
  if (value >= 1 && value <= 100) return value;
  Log::Warn("physics settings: ", name, " ", value, " is outside 1..100; using ", fallback);
  return fallback;
}

}  // namespace

// Works on a copy and leaves this record as it is; the boolean switches and the layer rows pass
// through unchanged.
PhysicsSettings PhysicsSettings::Sanitised() const {
  PhysicsSettings out = *this;
  const PhysicsSettings defaults;
  if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) {
    Log::Warn("physics settings: gravity is not a finite vector; using the default");
    out.gravity = defaults.gravity;
  }
  out.velocityIterations = ClampIterations(velocityIterations, defaults.velocityIterations, "velocityIterations");
  out.positionIterations = ClampIterations(positionIterations, defaults.positionIterations, "positionIterations");
  auto nonNegative = [](float value, float fallback, const char* name) {
    // NaN and infinity fail isfinite; 0 passes, since it is a valid setting.
    if (std::isfinite(value) && value >= 0) return value;
    Log::Warn("physics settings: ", name, " ", value, " is not a finite value of 0 or more; using ", fallback);
    return fallback;
  };
  out.sleepLinearTolerance = nonNegative(sleepLinearTolerance, defaults.sleepLinearTolerance, "sleepLinearTolerance");
  out.sleepAngularTolerance =
      nonNegative(sleepAngularTolerance, defaults.sleepAngularTolerance, "sleepAngularTolerance");
  out.timeToSleep = nonNegative(timeToSleep, defaults.timeToSleep, "timeToSleep");
  // Only a warning: the extra rows stay in the record, and LayerCollisionMatrix::FromRows reads
  // just the first 32.
  if (layerCollisionMatrix.size() > 32)
    Log::Warn("physics settings: layerCollisionMatrix has ", layerCollisionMatrix.size(),
              " rows; rows past 32 are ignored");
  return out;
}

PhysicsSettings PhysicsSettings::FromJson(std::string_view text) {
  PhysicsSettings settings;
  // A fresh record is returned on failure, so nothing that Read may have stored before failing
  // gets through.
  if (!json::Read(text, settings, "physics settings")) return PhysicsSettings{};
  return settings.Sanitised();
}

}  // namespace platform
