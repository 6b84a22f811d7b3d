#pragma once
// The device's accelerometer through SDL's sensor API, where there is one.
//
// SDL reports m/s² including gravity, as the reaction to it: a phone at rest
// upright reads (0, +9.81, 0). The game reads acceleration in g pointing the
// way gravity pulls, upright at rest (0, -1, 0); AccelerationFromSdl converts.
// Opening initialises only SDL's sensor subsystem, never video.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/math_types.h"

struct _SDL_Sensor;

namespace platform {

// SDL accelerometer values (m/s², x right, y up, z out of the screen) to g.
Vec3 AccelerationFromSdl(const float* data);

class SdlAccelerometer {
 public:
  SdlAccelerometer() = default;
  ~SdlAccelerometer();
  SdlAccelerometer(const SdlAccelerometer&) = delete;
  SdlAccelerometer& operator=(const SdlAccelerometer&) = delete;

  // Finds and opens the first accelerometer; false when there is none.
  bool Open();
  bool IsOpen() const { return sensor_ != nullptr; }
  int32_t InstanceId() const { return instanceId_; }
  // The latest reading in g.
  std::optional<Vec3> Read() const;

 private:
  struct SensorCloser {
    void operator()(_SDL_Sensor* sensor) const;
  };
  void Close();

  std::unique_ptr<_SDL_Sensor, SensorCloser> sensor_;
  int32_t instanceId_ = -1;
  bool subsystemStarted_ = false;
};

}  // namespace platform
