#pragma once
// The shapes of the cups: one outer profile per cup, from which its glass art,
// its liquid-holding colliders, its sticker places and its fill-line mark are
// all made, so what the player sees is what holds the liquid.
//
// Units are world units in the cup body's own space: the base's centre at
// the origin, y up.
#include <array>
#include <string>
#include <vector>

#include "platform/core/math_types.h"

namespace content::gameplay {

struct ProfilePoint {
  float h;   // height above the base
  float hw;  // half width of the outside at that height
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
  // Where the five stickers go, in filling order.
  std::array<platform::Vec2, 5> StickerPlaces() const;
};

const std::vector<CupShape>& CupShapes();
// nullptr for a name no cup has.
const CupShape* FindCupShape(const std::string& name);

}  // namespace content::gameplay
