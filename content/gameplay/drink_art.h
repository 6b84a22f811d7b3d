#pragma once
// Registers the decorating step's pictures with the sprite registry by name:
// every topping (piece and icon), every sticker, the praise graphics, the
// end popup's star and the tilt indicator's phone.
namespace platform {
class SpriteRegistry;
}

namespace content {

inline constexpr const char* kPopupStarSprite = "Drink_PopupStar";
inline constexpr const char* kPhoneSprite = "Drink_TiltPhone";

void RegisterDrinkArt(platform::SpriteRegistry& sprites);

}  // namespace content
