#include "platform/input/sdl_accelerometer.h"

#include <SDL2/SDL.h>

#include "platform/log/log.h"

namespace platform {

Vec3 AccelerationFromSdl(const float* data) {
  // Negated: SDL gives the push that holds the phone up, the game wants the pull of gravity.
  return {-data[0] / SDL_STANDARD_GRAVITY, -data[1] / SDL_STANDARD_GRAVITY, -data[2] / SDL_STANDARD_GRAVITY};
}

void SdlAccelerometer::SensorCloser::operator()(_SDL_Sensor* sensor) const { SDL_SensorClose(sensor); }

SdlAccelerometer::~SdlAccelerometer() { Close(); }

void SdlAccelerometer::Close() {
  sensor_.reset();
  instanceId_ = -1;
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
  subsystemStarted_ = false;
}

bool SdlAccelerometer::Open() {
  if (sensor_) return true;
  // Otherwise SDL would also publish the accelerometer as a joystick and eat its readings.
  SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) {
    Log::Warn("input: no sensor support (", SDL_GetError(), "); using the desktop tilt");
    return false;
  }
  subsystemStarted_ = true;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
    sensor_.reset(SDL_SensorOpen(i));
    if (!sensor_) {
      Log::Warn("input: cannot open accelerometer ", i, ": ", SDL_GetError());
      continue;
    }
    instanceId_ = SDL_SensorGetInstanceID(sensor_.get());
    Log::Info("input: accelerometer '", SDL_SensorGetName(sensor_.get()), "'");
    return true;
  }
  Log::Info("input: no accelerometer; using the desktop tilt");
  Close();
  return false;
}

std::optional<Vec3> SdlAccelerometer::Read() const {
  if (!sensor_) return std::nullopt;
  float data[3] = {0, 0, 0};
  if (SDL_SensorGetData(sensor_.get(), data, 3) != 0) return std::nullopt;
  return AccelerationFromSdl(data);
}

}  // namespace platform
