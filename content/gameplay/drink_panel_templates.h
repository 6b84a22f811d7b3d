#pragma once
// The decorating step's option panels and their item buttons:
// "UIPrefabs/GroupButton/" + GroupButtonCandy, GroupButtonPearl,
// GroupButtonFruit, GroupButtonIce, GroupButtonSticker, ButtonTopping and
// ButtonSticker.
//
// A panel is a vertical scroll view whose scrolled node carries the panel
// component and the grid of item buttons; an item button is a rounded card
// with the item's picture as its first child and the two lock badges.
namespace platform {
class Resources;
}

namespace content {

void RegisterDrinkPanels(platform::Resources& resources);

}  // namespace content
