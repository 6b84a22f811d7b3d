#pragma once
// The topping panel of ice; its buttons play the ice sound (panel 5).
#include "gameplay/topping_panel.h"
#include "platform/core/object.h"

namespace Scrips::V2 {

class GroupButtonIce : public ToppingPanel {
 public:
  static constexpr int kPanelIndex = 5;

  GroupButtonIce() : ToppingPanel(kPanelIndex, true, false) {}

  Item ice;

  Item& Catalogue() override { return ice; }
};

}  // namespace Scrips::V2
