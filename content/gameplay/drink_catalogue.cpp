/*
 * Defines the toppings and stickers and reshapes them into the panels' item lists. Make builds one
 * table per kind, ToppingsOf keeps those tables for the life of the process, and AllToppings joins
 * copies of them for code that needs the whole set. The catalogue functions split the same rows
 * into parallel lists, so a panel's order is the order of the rows here. A new kind needs a case
 * in Make, a table and case in ToppingsOf, and a place in AllToppings' list.
 */
#include "content/gameplay/drink_catalogue.h"

namespace content {

namespace {

using Lock = Scrips::V2::Item::LockState;

// Rows follow ToppingDef's field order: name, kind, first lock, shape, main colour, accent, size.
// The fields are positional, so reordering the struct means reordering these rows too. In every
// kind the third row starts as LockAd, the fifth as LockTime and the rest unlocked.
std::vector<ToppingDef> Make(ToppingKind kind) {
  switch (kind) {
    case ToppingKind::Ice:
      return {
          {"Ice_Cube", kind, Lock::UnLock, PieceShape::Box, 0xbfefff, 0xffffff, 0.34f},
          {"Ice_Ball", kind, Lock::UnLock, PieceShape::Round, 0xc8f0ff, 0xffffff, 0.32f},
          {"Ice_Heart", kind, Lock::LockAd, PieceShape::Heart, 0xd4ecff, 0xffffff, 0.34f},
          {"Ice_Star", kind, Lock::UnLock, PieceShape::Star, 0xcdf6ff, 0xffffff, 0.36f},
          {"Ice_Diamond", kind, Lock::LockTime, PieceShape::Diamond, 0xe0f4ff, 0xffffff, 0.34f},
      };
    case ToppingKind::Pearl:
      return {
          {"Pearl_Tapioca", kind, Lock::UnLock, PieceShape::Round, 0x3a2219, 0x6b4333, 0.17f},
          {"Pearl_BrownSugar", kind, Lock::UnLock, PieceShape::Round, 0x8a4b22, 0xc07a3e, 0.17f},
          {"Pearl_Strawberry", kind, Lock::LockAd, PieceShape::Round, 0xff4f7b, 0xff9ab3, 0.18f},
          {"Pearl_Matcha", kind, Lock::UnLock, PieceShape::Round, 0x6aa84f, 0xa8d98a, 0.17f},
          {"Pearl_Taro", kind, Lock::LockTime, PieceShape::Round, 0x9d7fd4, 0xcdb8f2, 0.17f},
      };
    case ToppingKind::Fruit:
      return {
          {"Fruit_Lemon", kind, Lock::UnLock, PieceShape::Slice, 0xfff07a, 0xffd21f, 0.36f},
          {"Fruit_Orange", kind, Lock::UnLock, PieceShape::Slice, 0xffb347, 0xff8a00, 0.36f},
          {"Fruit_Strawberry", kind, Lock::LockAd, PieceShape::Heart, 0xff3b5c, 0x4caf50, 0.32f},
          {"Fruit_Kiwi", kind, Lock::UnLock, PieceShape::Slice, 0x9ccc3d, 0x6d8b2a, 0.34f},
          {"Fruit_Blueberry", kind, Lock::LockTime, PieceShape::Berry, 0x4a5fc1, 0x27306e, 0.2f},
      };
    case ToppingKind::Candy:
      return {
          {"Candy_Heart", kind, Lock::UnLock, PieceShape::Heart, 0xff7eb6, 0xffc2dd, 0.28f},
          {"Candy_Star", kind, Lock::UnLock, PieceShape::Star, 0xffd23f, 0xfff1a8, 0.3f},
          {"Candy_Swirl", kind, Lock::LockAd, PieceShape::Swirl, 0xff5fa2, 0xffffff, 0.3f},
          {"Candy_Bear", kind, Lock::UnLock, PieceShape::Bear, 0xff6b6b, 0xffb3b3, 0.3f},
          {"Candy_Bean", kind, Lock::LockTime, PieceShape::Bean, 0x7ed957, 0xd9ffc7, 0.26f},
      };
  }
  return {};
}

// The three lists are parallel: index i must mean the same item in names, icons and locks. Lengths
// aren't compared here; both callers push one name and one lock per row.
Scrips::V2::Item CatalogueOf(const std::vector<std::string>& names, const std::vector<Lock>& locks) {
  Scrips::V2::Item item;
  item.nameItems = names;
  for (const std::string& n : names) item.icons.push_back(ToppingSpriteName(n));
  item.isFirstLock = locks;
  return item;
}

}  // namespace

// Returns the name unchanged, and sticker icons rely on that: StickerCatalogue gets its icon names
// through here, while the sticker pictures are registered under their plain names. Adding a prefix
// would part the two.
std::string ToppingSpriteName(const std::string& name) { return name; }

const std::vector<ToppingDef>& ToppingsOf(ToppingKind kind) {
  // The first call builds all four tables whatever kind is asked for. They are never changed
  // afterwards, so the returned references stay valid.
  static const std::vector<ToppingDef> ice = Make(ToppingKind::Ice), pearl = Make(ToppingKind::Pearl),
                                       fruit = Make(ToppingKind::Fruit), candy = Make(ToppingKind::Candy);
  switch (kind) {
    case ToppingKind::Ice: return ice;
    case ToppingKind::Pearl: return pearl;
    case ToppingKind::Fruit: return fruit;
    case ToppingKind::Candy: return candy;
  }
  return candy;
}

const std::vector<ToppingDef>& AllToppings() {
  static const std::vector<ToppingDef> all = [] {
    std::vector<ToppingDef> out;
    // This list sets the joined order: ice, pearl, fruit, then candy, five rows each, twenty in
    // all.
    for (ToppingKind k : {ToppingKind::Ice, ToppingKind::Pearl, ToppingKind::Fruit, ToppingKind::Candy})
      for (const ToppingDef& d : ToppingsOf(k)) out.push_back(d);
    return out;
  }();
  return all;
}

const std::vector<StickerDef>& Stickers() {
  static const std::vector<StickerDef> stickers = {
      {"Sticker_Cat", Lock::UnLock},     {"Sticker_Heart", Lock::UnLock}, {"Sticker_Star", Lock::UnLock},
      {"Sticker_Bunny", Lock::LockAd},   {"Sticker_Rainbow", Lock::UnLock}, {"Sticker_Flower", Lock::LockTime},
      {"Sticker_Cloud", Lock::UnLock},   {"Sticker_Paw", Lock::LockAd},
  };
  return stickers;
}

Scrips::V2::Item ToppingCatalogue(ToppingKind kind) {
  std::vector<std::string> names;
  std::vector<Lock> locks;
  for (const ToppingDef& d : ToppingsOf(kind)) {
    names.push_back(d.name);
    locks.push_back(d.firstLock);
  }
  return CatalogueOf(names, locks);
}

Scrips::V2::Item StickerCatalogue() {
  std::vector<std::string> names;
  std::vector<Lock> locks;
  for (const StickerDef& d : Stickers()) {
    names.push_back(d.name);
    locks.push_back(d.firstLock);
  }
  return CatalogueOf(names, locks);
}

}  // namespace content
