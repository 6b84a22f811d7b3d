#pragma once
// The shapes of the cups: one outer profile per cup, from which its glass art,
// its liquid-holding colliders, its sticker places and its fill-line mark are
// all made, so what the player sees is what holds the liquid. The shapes
// themselves are data, each with its cup in data/cups.json.
//
// Units are world units in the cup body's own space: the base's centre at
// the origin, y up.
#include <array>
#include <string>
#include <vector>

#include "platform/core/math_types.h"

namespace content::gameplay {

struct ProfilePoint {
  float h = 0;   // height above the base
  float hw = 0;  // half width of the outside at that height

  // As the data files write it (data/cups.json, data/classic_levels.json).
  template <class V>
  void Fields(V& v) {
    v("h", h);
    v("hw", hw);
  }
};

enum class CupKind { Tumbler, Mug, Goblet, Bubble, Jar };

struct CupShape {
  std::string name;
  CupKind kind = CupKind::Tumbler;
  std::vector<ProfilePoint> outer;  // base (or bowl bottom) to rim
  float wall = 0.07f;
  float innerBottom = 0.16f;  // height of the inside floor
  platform::Color tint{0.85f, 0.95f, 1.f, 1};

  float Rim() const { return outer.back().h; }
  float OuterHalfWidth(float h) const;
  float InnerHalfWidth(float h) const { return OuterHalfWidth(h) - wall; }
  float MaxHalfWidth() const;
  // The inside surface as an open chain: left rim, down, across the floor, up to the right rim.
  std::vector<platform::Vec2> InnerChain() const;
  // One wall's collider (side -1 left, +1 right) as convex pieces, one per
  // straight stretch of the inside surface from the floor to the rim, each
  // with an outside face beyond the drawn glass, so the wall is thicker than
  // a drop or a piece moves in one physics step (see WallThickness). Convex
  // pieces of their own, not one outline cut up by the engine: a body pushed
  // deep into a wall must be pushed back out of the inside face, not held
  // between two pieces pushing it at each other.
  std::vector<std::vector<platform::Vec2>> WallPieces(int side) const;
  // The collider's thickness `depth` below the rim: the glass's own at the
  // rim, growing to kWallColliderThickness. The growth stays inside the path
  // of a drop running over the rim, so an overflowing drop falls clear of it.
  float WallThickness(float depth) const;
  static constexpr float kWallColliderThickness = 0.4f;
  // Where the five stickers go, in filling order.
  std::array<platform::Vec2, 5> StickerPlaces() const;
};

// The shapes of the catalogue's cups (data/cups.json), in cup order.
const std::vector<CupShape>& CupShapes();
// nullptr for a name no cup has.
const CupShape* FindCupShape(const std::string& name);

}  // namespace content::gameplay
