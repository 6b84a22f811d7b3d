#include "content/gameplay/glass_contents.h"

#include <algorithm>
#include <cmath>

#include "content/gameplay/cup_shapes.h"
#include "platform/core/game_object.h"

namespace content::gameplay {

namespace {

// A drop's centre may sink this far into a wall or the floor, or stand this
// far over the rim of a brimful glass, and still count as held: the solver
// lets resting bodies overlap a little.
constexpr float kContactSlack = 0.03f;

bool InsideWalls(const CupShape& shape, platform::Vec2 p) {
  const float h = std::min(p.y, shape.Rim());
  return std::fabs(p.x) <= shape.InnerHalfWidth(h) + kContactSlack && p.y >= shape.innerBottom - kContactSlack;
}

}  // namespace

LiquidPlaces PlaceDrops(const CupShape& shape, const std::vector<platform::Vec2>& drops) {
  LiquidPlaces out;
  for (platform::Vec2 p : drops) {
    ++out.alive;
    if (p.y > shape.Rim() + kContactSlack && std::fabs(p.x) <= shape.OuterHalfWidth(shape.Rim()) + kContactSlack)
      ++out.aboveRim;
    else if (InsideWalls(shape, p))
      ++out.inGlass;
    else
      ++out.outside;
  }
  return out;
}

ToppingPlaces PlacePieces(const CupShape& shape, const std::vector<platform::Vec2>& pieces) {
  ToppingPlaces out;
  for (platform::Vec2 p : pieces) ++(InsideWalls(shape, p) ? out.inGlass : out.outside);
  return out;
}

platform::GameObject* CupBodyOnScreen(platform::GameObject* cupHolder) {
  if (!cupHolder) return nullptr;
  for (size_t i = 0; i < cupHolder->ChildCount(); ++i) {
    platform::GameObject* child = cupHolder->Child(i);
    if (child->ActiveInHierarchy() && FindCupShape(child->Name())) return child;
  }
  return nullptr;
}

}  // namespace content::gameplay
