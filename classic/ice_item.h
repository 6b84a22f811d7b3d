#pragma once
// An ice cube of the classic screen: its physics layer and the glass's
// buoyancy follow the phone's sideways tilt. Tipped well aside (|x| >= 0.6)
// the cube moves to the `iceWater` layer, and from |x| >= 0.9 the buoyancy
// lets go of it; otherwise it floats on the `iceNormal` layer. From
// |x| >= 0.25 the buoyancy's flow follows the tilt (twice the reading).
// Debug keys: Space puts it on `iceNormal`, A on `iceWater`.
#include "platform/core/component.h"

class IceItem : public platform::Component {
 public:
  static constexpr float kFlowFrom = 0.25f;
  static constexpr float kWaterLayerFrom = 0.6f;
  static constexpr float kBuoyancyUntil = 0.9f;

  float buoyancyForce = 2;  // not used
  int iceNormal = 11;
  int iceWater = 13;

  void FixedUpdate() override;
};
