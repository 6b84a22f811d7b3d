#pragma once
// A sensor that keeps a buoyancy surface at the height of the liquid: every
// physics step it looks straight down; a liquid drop under it moves the
// effector's object to that drop's height, the bare cup bottom moves it back
// to where it started.
#include "platform/core/component.h"
#include "platform/core/math_types.h"
#include "platform/core/object.h"
#include "platform/physics/buoyancy_effector2d.h"
#include "platform/physics/layer_mask.h"

namespace Scrips::V2 {

class RaycastIce : public platform::Component {
 public:
  static constexpr const char* kBottomCupTag = "BottomCup";

  platform::LayerMask layerMask = platform::kAllLayers;
  float raycastLength = 3;
  platform::Handle<platform::BuoyancyEffector2D> effector2D;
  platform::Vec3 originPos{};

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace Scrips::V2
