// The phone's motion sensor in a browser: the page hands every devicemotion
// reading (accelerationIncludingGravity, m/s²) to the game here. The
// browser's axes and sign are SDL's (x right, y up, z out of the screen; the
// reaction to gravity, so upright at rest reads +9.81 on y), so the reading
// goes the same way as the phone build's accelerometer; shake is read from
// the same motion by the game, as on a phone.
#include <cmath>

#include <emscripten.h>

#include "platform/input/input.h"
#include "platform/input/input_event.h"
#include "platform/input/sdl_accelerometer.h"

extern "C" EMSCRIPTEN_KEEPALIVE void fizzmug_device_motion(double x, double y, double z) {
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return;  // a sensor that reports nothing
  platform::Input* input = platform::Input::Find();
  if (!input) return;
  const float data[3] = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  input->Inject(platform::AccelerometerInput{platform::AccelerationFromSdl(data)});
}

// The acceleration the game reads this frame, in g (tests).
extern "C" EMSCRIPTEN_KEEPALIVE double fizzmug_acceleration(int axis) {
  const platform::Input* input = platform::Input::Find();
  if (!input) return 0;
  const platform::Vec3 g = input->Acceleration();
  return axis == 0 ? g.x : axis == 1 ? g.y : g.z;
}
