#pragma once
// The decorating step's items: four topping panels and the sticker panel,
// with what each item looks like and how a topping piece behaves in the cup.
//
// Names are unlock keys in the persisted store and template names
// ("UIPrefabs/Topping/" + name for pieces, "UIPrefabs/Topping/Sticker/" +
// name for sticker images), so they carry a prefix no other key uses.
#include <string>
#include <vector>

#include "gameplay/item.h"

namespace content {

enum class ToppingKind { Ice, Pearl, Fruit, Candy };
enum class PieceShape { Round, Box, Heart, Star, Diamond, Slice, Bear, Bean, Swirl, Berry };

struct ToppingDef {
  std::string name;
  ToppingKind kind = ToppingKind::Candy;
  Scrips::V2::Item::LockState firstLock = Scrips::V2::Item::LockState::UnLock;
  PieceShape shape = PieceShape::Round;
  unsigned color = 0xffffff;   // main colour, 0xRRGGBB
  unsigned accent = 0xffffff;  // second colour (rind, seeds, stripes)
  float size = 0.3f;           // world units across
};

struct StickerDef {
  std::string name;
  Scrips::V2::Item::LockState firstLock = Scrips::V2::Item::LockState::UnLock;
};

// Every topping of one panel, in panel order.
const std::vector<ToppingDef>& ToppingsOf(ToppingKind kind);
const std::vector<ToppingDef>& AllToppings();
const std::vector<StickerDef>& Stickers();

// The panel catalogue (names, icon sprite names, first lock states).
Scrips::V2::Item ToppingCatalogue(ToppingKind kind);
Scrips::V2::Item StickerCatalogue();

// The sub-folder of "UIPrefabs/" that holds the topping pieces.
inline constexpr const char* kToppingFolder = "Topping";
// Sprite names of an item's picture.
std::string ToppingSpriteName(const std::string& name);

}  // namespace content
