#pragma once
// Where the liquid drops and topping pieces of the drink-making screen are
// against the cup on screen, for the state dump and the tests: in the glass,
// heaped above its mouth, or outside it.
//
// Drops: `inGlass` between the inner walls and above the inner floor, up to
// the rim; `aboveRim` higher than the rim, over the mouth or the rim's glass
// (heaped there, or still falling in); `outside` the rest
// (running down the outside, falling away, off screen). Pieces: `inGlass`
// between the inner walls (at their height, the rim's width above it) and
// above the floor; `outside` the rest.
#include <vector>

#include "platform/core/math_types.h"

namespace platform {
class GameObject;
}

namespace content::gameplay {

struct CupShape;

struct LiquidPlaces {
  int alive = 0, inGlass = 0, aboveRim = 0, outside = 0;
};

struct ToppingPlaces {
  int inGlass = 0, outside = 0;
};

// Points in the cup body's own space (the base's centre at the origin).
LiquidPlaces PlaceDrops(const CupShape& shape, const std::vector<platform::Vec2>& drops);
ToppingPlaces PlacePieces(const CupShape& shape, const std::vector<platform::Vec2>& pieces);

// The active cup body under the cup holder whose name is a cup's, or nullptr.
platform::GameObject* CupBodyOnScreen(platform::GameObject* cupHolder);

}  // namespace content::gameplay
