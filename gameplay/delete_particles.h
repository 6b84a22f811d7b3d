#pragma once
// A solid surface that swallows liquid: a drop that hits it is switched off
// at once (without counting as drunk).
#include "platform/core/component.h"

namespace Scrips::V2 {

class DeleteParticles : public platform::Component {
 public:
  void OnCollisionEnter2D(const platform::Collision2D& collision) override;
};

}  // namespace Scrips::V2
