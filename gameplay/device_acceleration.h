#pragma once
// The phone's acceleration in g as the drink-making screen reads it: the
// input service's reading, or the upright phone at rest without one.
#include "platform/core/math_types.h"

namespace Scrips::V2 {

platform::Vec3 DeviceAcceleration();

}  // namespace Scrips::V2
