#pragma once
// Every template of the drink-making screen, registered with the engine's
// resources by RegisterTemplates:
// - templates.cpp: the cup and tap panels, their item buttons, and one cup
//   body per cup shape ("UIPrefabs/Cup/" + cup name);
// - topping_panel_templates.cpp: the decorating step's option panels and
//   their item buttons ("UIPrefabs/GroupButton/" + GroupButtonCandy,
//   GroupButtonPearl, GroupButtonFruit, GroupButtonIce, GroupButtonSticker,
//   ButtonTopping and ButtonSticker): a vertical scroll view whose scrolled
//   node carries the panel component and the grid of item buttons;
// - piece_templates.cpp: the topping pieces ("UIPrefabs/Topping/" + name),
//   physics pieces that fall into the cup and settle among the liquid, and
//   the sticker images ("UIPrefabs/Topping/Sticker/" + name), from which a
//   recorded sticker name gets its picture back;
// - popup_template.cpp: the end-of-drink popup
//   ("UIPrefabs/GroupPopup/PopupEndGame"), a card with three stars, one of
//   the end-of-drink texts and the "again" button;
// - firework_templates.cpp: the celebration's rocket with its glittering
//   trail and three explosion looks ("UIPrefabs/Fireworks/").
#include <string>
#include <vector>

namespace platform {
class Engine;
class Resources;
}  // namespace platform

namespace content::gameplay {

void RegisterTemplates(platform::Engine& engine);

// The decorating step's share of the above (toppings, stickers, popup,
// fireworks), for tests that build only that half of the screen.
void RegisterDecorationTemplates(platform::Resources& resources);

void RegisterToppingPanels(platform::Resources& resources);
void RegisterToppingPieces(platform::Resources& resources);
void RegisterStickerImages(platform::Resources& resources);
void RegisterEndOfDrinkPopup(platform::Resources& resources);
void RegisterFireworks(platform::Resources& resources);

inline constexpr const char* kRocketTemplate = "UIPrefabs/Fireworks/Rocket";
const std::vector<std::string>& ExplosionTemplates();

}  // namespace content::gameplay
