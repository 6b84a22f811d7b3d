#pragma once
// The topping panel of pearls, tapioca and popping boba (panel 3).
#include "gameplay/topping_panel.h"
#include "platform/core/object.h"

namespace platform::ui {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace platform::ui

namespace Scrips::V2 {

class GroupButtonPearl : public ToppingPanel {
 public:
  static constexpr int kPanelIndex = 3;

  GroupButtonPearl() : ToppingPanel(kPanelIndex, false, false) {}

  Item pearl;
  // Set by the template; no code uses them.
  platform::Handle<platform::ui::GridLayoutGroup> layoutButton;
  platform::Handle<platform::ui::RectTransform> rectLayout;
  platform::Handle<platform::ui::ScrollRect> scroll;

  Item& Catalogue() override { return pearl; }
};

}  // namespace Scrips::V2
