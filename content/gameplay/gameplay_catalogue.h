#pragma once
// The catalogues of the drink-making screen (cups and taps with their first
// lock states), its texts and its layers, read once from the game's content
// JSON. A malformed entry is logged and left out; a malformed text keeps the
// built-in default.
#include <string>
#include <vector>

#include "gameplay/item.h"
#include "platform/core/math_types.h"

namespace content::gameplay {

struct CupEntry {
  std::string name;
  Scrips::V2::Item::LockState lock = Scrips::V2::Item::LockState::UnLock;
};

struct TapEntry {
  std::string label;  // what the player calls the flavour
  platform::Color color;
  Scrips::V2::Item::LockState lock = Scrips::V2::Item::LockState::UnLock;
};

struct Texts {
  std::string pour = "Tip your phone to drink!";
  std::string shake = "Shake your phone to refill!";
  std::string done = "Done";
  std::string finish = "Finish";
  std::string remove = "Remove";
  std::string drink = "Drink!";
};

struct Catalogue {
  std::vector<CupEntry> cups;
  std::vector<TapEntry> taps;
  Texts texts;
};

// Parsed once per process.
const Catalogue& GetCatalogue();
// The parser, for tests: entries with an unknown lock name or no name are dropped.
Catalogue ParseCatalogue(const std::string& json);

// The cup catalogue as the cup panel takes it (icons "icon_" + name).
Scrips::V2::Item CupItems();

// Physics and drawing layers of the scene.
namespace layers {
inline constexpr int kDefault = 0;
inline constexpr int kWater = 4;     // liquid drops
inline constexpr int kCup = 8;       // glass bodies and their colliders
inline constexpr int kTopping = 9;   // topping pieces
inline constexpr int kCupFront = 10; // glass highlights and stickers, over the liquid
inline constexpr int kCatch = 11;    // refill catch areas and the fill line
inline constexpr int kBuoyancy = 12; // the floating areas inside the cups (toppings only)
constexpr uint32_t Bit(int layer) { return 1u << layer; }
}  // namespace layers

// World heights: where cup bases stand, and the fill line every cup shares.
inline constexpr float kCounterY = -1.1f;
inline constexpr float kFillLineY = 0.55f;

}  // namespace content::gameplay
