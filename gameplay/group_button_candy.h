#pragma once
// The topping panel of candy (panel 2).
#include "gameplay/topping_panel.h"
#include "platform/core/object.h"

namespace Scrips::V2 {

class GroupButtonCandy : public ToppingPanel {
 public:
  static constexpr int kPanelIndex = 2;

  GroupButtonCandy() : ToppingPanel(kPanelIndex, false, false) {}

  Item candy;

  Item& Catalogue() override { return candy; }
};

}  // namespace Scrips::V2
