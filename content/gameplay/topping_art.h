#pragma once
// Pictures of the topping pieces (also their buttons' icons): glassy ice,
// glossy tapioca pearls, fruit slices and candy, painted at start.
#include "content/gameplay/catalogue.h"
#include "platform/render/image.h"

namespace content::gameplay {

inline constexpr int kToppingPicture = 128;  // pixels square
inline constexpr float kToppingBody = 104;   // pixels across the piece itself

platform::Image PaintTopping(const ToppingDef& topping);
// Pixels per world unit that give the piece its size in the cup.
float ToppingPixelsPerUnit(const ToppingDef& topping);

}  // namespace content::gameplay
