#pragma once
// Where the drink-making scene's objects live: their physics and drawing
// layers, their drawing orders and the world heights the cups stand on.
#include <cstdint>

namespace content::gameplay {

// Physics and drawing layers of the scene.
namespace layers {
inline constexpr int kDefault = 0;
inline constexpr int kWater = 4;      // liquid drops
inline constexpr int kCup = 8;        // glass bodies and their colliders
inline constexpr int kTopping = 9;    // topping pieces
inline constexpr int kCupFront = 10;  // glass highlights and stickers, over the liquid
inline constexpr int kCatch = 11;     // refill catch areas and the fill line
inline constexpr int kBuoyancy = 12;  // the floating areas inside the cups (toppings only)
constexpr uint32_t Bit(int layer) { return 1u << layer; }
}  // namespace layers

// Drawing orders of the decorating step's objects: pieces draw over the cup's
// back and under its front glass and stickers.
inline constexpr int kToppingSortingOrder = 20;
inline constexpr int kStickerSortingOrder = 40;
inline constexpr int kPraiseSortingOrder = 60;
inline constexpr int kFireworkSortingOrder = 70;

// World heights: where cup bases stand, and the fill line every cup shares.
inline constexpr float kCounterY = -1.1f;
inline constexpr float kFillLineY = 0.55f;

}  // namespace content::gameplay
