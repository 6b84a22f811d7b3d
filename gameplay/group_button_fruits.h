#pragma once
// The topping panel of fruit slices; it builds its buttons as soon as it is created (panel 4).
#include "gameplay/topping_panel.h"
#include "platform/core/object.h"

namespace Scrips::V2 {

class GroupButtonFruits : public ToppingPanel {
 public:
  static constexpr int kPanelIndex = 4;

  GroupButtonFruits() : ToppingPanel(kPanelIndex, false, true) {}

  Item fruits;

  Item& Catalogue() override { return fruits; }
};

}  // namespace Scrips::V2
