#pragma once
// Physics layers and drawing orders of the classic screen. The ice cube's
// two layers (11, 13) are the numbers its component expects.
#include <cstdint>

namespace content::classic::layers {

inline constexpr int kDefault = 0;
inline constexpr int kWater = 4;       // liquid drops (seen only by the liquid's own camera)
inline constexpr int kGlass = 8;       // glass walls and art
inline constexpr int kTopping = 9;     // dropped toppings
inline constexpr int kIceNormal = 11;  // an ice cube among the drops
inline constexpr int kBuoyancy = 12;   // the floating area inside each glass
inline constexpr int kIceWater = 13;   // an ice cube sliding through the drops (phone tipped aside)
inline constexpr int kCatch = 14;      // areas around the view where drops that left the glass end
constexpr uint32_t Bit(int layer) { return 1u << layer; }

// Drawing orders: glass back, liquid, pieces, glass front.
inline constexpr int kGlassBackOrder = 0;
inline constexpr int kLiquidOrder = 10;
inline constexpr int kPieceOrder = 15;
inline constexpr int kGlassFrontOrder = 30;

// Sets the pairs of these layers that the classic screen relies on, over
// whatever another screen left in the layer matrix.
void ApplyCollisionMatrix();

}  // namespace content::classic::layers
