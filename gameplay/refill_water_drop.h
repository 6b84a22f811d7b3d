#pragma once
// A catch area that lets liquid drops run out quickly: every drop entering
// its trigger has 0.2 s left to live.
#include "platform/core/component.h"

namespace Scrips::V2 {

class RefillWaterDrop : public platform::Component {
 public:
  static constexpr float kLifetimeLeft = 0.2f;

  void OnTriggerEnter2D(platform::Collider2D& other) override;
};

}  // namespace Scrips::V2
