#pragma once
// The drink-making screen's catalogues, read once per process from the
// game's data files (data/ at the root of the project; data/README.md says
// what each holds): the cups and taps with their first lock states, the
// decorating step's toppings (four panels) and stickers, the praise words
// and end-of-drink texts, and the screen's texts.
//
// Item names are unlock keys in the persisted store (kept there even when an
// entry leaves the catalogue) and template names ("UIPrefabs/Topping/" +
// name for pieces, "UIPrefabs/Topping/Sticker/" + name for sticker images),
// so they carry a prefix no other key uses.
//
// A bad entry is logged, naming its file and entry, and left out; a missing
// or bad text keeps its built-in default. Without a cup or a tap the screen
// cannot be built: Unusable() names the file, and the game refuses to start.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/gameplay/cup_shapes.h"
#include "gameplay/item.h"
#include "platform/core/math_types.h"

namespace content::gameplay {

using LockState = Scrips::V2::Item::LockState;

struct CupEntry {
  std::string name;
  LockState lock = LockState::UnLock;
  CupShape shape;  // named like the cup
};

struct TapEntry {
  std::string label;  // what the player calls the flavour
  platform::Color color;
  LockState lock = LockState::UnLock;
};

enum class ToppingKind { Ice, Pearl, Fruit, Candy };
enum class PieceShape { Round, Box, Heart, Star, Diamond, Slice, Bear, Bean, Swirl, Berry };

struct ToppingDef {
  std::string name;
  ToppingKind kind = ToppingKind::Candy;  // the panel it is offered in
  LockState firstLock = LockState::UnLock;
  PieceShape shape = PieceShape::Round;
  unsigned color = 0xffffff;   // main colour, 0xRRGGBB
  unsigned accent = 0xffffff;  // second colour (rind, seeds, stripes)
  float size = 0.3f;           // world units across
};

struct StickerDef {
  std::string name;
  LockState firstLock = LockState::UnLock;
};

// A praise graphic that pops up when the drink reaches its fill line.
struct PraiseDef {
  std::string name;  // sprite name
  std::string text;
  unsigned top = 0xffffff, bottom = 0xffffff;  // fill gradient, 0xRRGGBB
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
  std::vector<CupEntry> cups;                // cups.json
  std::vector<TapEntry> taps;                // taps.json
  std::vector<ToppingDef> toppings;          // toppings.json, in file order
  std::vector<StickerDef> stickers;          // stickers.json
  std::vector<PraiseDef> praiseWords;        // praise.json
  std::vector<std::string> endOfDrinkTexts;  // praise.json
  Texts texts;                               // drink_texts.json

  // Every problem found, each naming its file and entry.
  std::vector<std::string> problems;
  // Why the screen cannot be built from this catalogue; empty when it can.
  std::string Unusable() const;
};

// The data files' texts by name ("cups.json"); empty for a missing file.
using DataTexts = std::function<std::string_view(std::string_view file)>;
// Reads every catalogue file through the data reader (content/data).
Catalogue ReadCatalogue(const DataTexts& texts);

// Read once per process from the shipped data.
const Catalogue& GetCatalogue();

// Every topping of one panel, in file order.
const std::vector<ToppingDef>& ToppingsOf(ToppingKind kind);
// Panel by panel (ice, pearl, fruit, candy).
const std::vector<ToppingDef>& AllToppings();
const std::vector<StickerDef>& Stickers();
const std::vector<PraiseDef>& Praises();
const std::vector<std::string>& EndOfDrinkTexts();

// The panel catalogues (names, icon sprite names, first lock states).
Scrips::V2::Item CupItems();  // icons "icon_" + name
Scrips::V2::Item ToppingCatalogue(ToppingKind kind);
Scrips::V2::Item StickerCatalogue();

// The sub-folder of "UIPrefabs/" that holds the topping pieces.
inline constexpr const char* kToppingFolder = "Topping";
// Sprite names of an item's picture.
std::string ToppingSpriteName(const std::string& name);

}  // namespace content::gameplay
