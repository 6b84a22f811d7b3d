/*
 * Falls back to one g straight down when no input service is found.
 */
#include "gameplay/device_acceleration.h"

#include "platform/input/input.h"

namespace Scrips::V2 {

platform::Vec3 DeviceAcceleration() {
  const platform::Input* input = platform::Input::Find();
  return input ? input->Acceleration() : platform::Vec3{0, -1, 0};
}

}  // namespace Scrips::V2
