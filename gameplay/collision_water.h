#pragma once
// The refill catch areas: a liquid drop that touches one ("Refill_water",
// "Refill_water2") has 0.1 s left to live, and when no tap is held the
// pour's emitted-drop counter starts again from 0. Bound to the liquid
// kit's collision event, which passes the drop first, then what it touched.
#include "platform/core/component.h"

namespace platform {
class GameObject;
}

namespace Scrips::V2 {

class CollisionWater : public platform::Component {
 public:
  static constexpr const char* kRefillTag = "Refill_water";
  static constexpr const char* kRefillTag2 = "Refill_water2";
  static constexpr float kLifetimeLeft = 0.1f;

  void CollisionCheckWater(platform::GameObject& go1, platform::GameObject& go2);
};

}  // namespace Scrips::V2
