#pragma once
// Puts its object back into the object pool whenever the object is switched
// off, so a piece that leaves play is reused instead of left behind.
#include "platform/core/component.h"

namespace Scrips::V2 {

class ItemTrigger : public platform::Component {
 public:
  void OnDisable() override;
};

}  // namespace Scrips::V2
