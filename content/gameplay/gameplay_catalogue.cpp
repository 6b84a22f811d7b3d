/*
 * Turns the built-in JSON into the catalogue of cups, taps and texts that the drink screen uses.
 * The record structs mirror the JSON and list their members to the reader through Fields;
 * ParseCatalogue then checks each record and copies the good ones into the public types.
 * GetCatalogue does this once for the built-in text, and CupItems reshapes the cups into the lists
 * an Item holds.
 */
#include "content/gameplay/gameplay_catalogue.h"

#include "platform/json/json_record.h"
#include "platform/log/log.h"

namespace content::gameplay {

namespace {

// Item names double as unlock keys in the store, so they are chosen to
// collide with no other key of the game.
constexpr const char* kCatalogueJson = R"json({
  "cups": [
    {"name": "CupClassic", "lock": "UnLock"},
    {"name": "CupMug", "lock": "UnLock"},
    {"name": "CupTall", "lock": "LockAd"},
    {"name": "CupJar", "lock": "UnLock"},
    {"name": "CupGoblet", "lock": "LockTime"},
    {"name": "CupBubble", "lock": "LockAd"}
  ],
  "taps": [
    {"label": "Strawberry", "color": {"r": 1.0, "g": 0.42, "b": 0.62, "a": 1}, "lock": "UnLock"},
    {"label": "Blueberry", "color": {"r": 0.38, "g": 0.6, "b": 1.0, "a": 1}, "lock": "UnLock"},
    {"label": "Mango", "color": {"r": 1.0, "g": 0.7, "b": 0.25, "a": 1}, "lock": "UnLock"},
    {"label": "Matcha", "color": {"r": 0.52, "g": 0.82, "b": 0.36, "a": 1}, "lock": "LockAd"},
    {"label": "Grape", "color": {"r": 0.68, "g": 0.45, "b": 0.92, "a": 1}, "lock": "LockTime"},
    {"label": "Lemon", "color": {"r": 1.0, "g": 0.9, "b": 0.3, "a": 1}, "lock": "LockAd"}
  ],
  "texts": {
    "pour": "Tip your phone to drink!",
    "shake": "Shake your phone to refill!",
    "done": "Done",
    "finish": "Finish",
    "remove": "Remove",
    "drink": "Drink!"
  }
})json";

struct CupRecord {
  std::string name;
  std::string lock;
  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("lock", lock);
  }
};

struct TapRecord {
  std::string label;
  // Negative channels mark a colour that was never read, which ParseCatalogue uses to reject the
  // tap. A default of 0 would pass for black.
  platform::Color color{-1, -1, -1, -1};
  std::string lock;
  template <class V>
  void Fields(V& v) {
    v("label", label);
    v("color", color);
    v("lock", lock);
  }
};

struct TextsRecord {
  Texts texts;
  template <class V>
  void Fields(V& v) {
    v("pour", texts.pour);
    v("shake", texts.shake);
    v("done", texts.done);
    v("finish", texts.finish);
    v("remove", texts.remove);
    v("drink", texts.drink);
  }
};

struct CatalogueRecord {
  std::vector<CupRecord> cups;
  std::vector<TapRecord> taps;
  TextsRecord texts;
  template <class V>
  void Fields(V& v) {
    v("cups", cups);
    v("taps", taps);
    v("texts", texts);
  }
};

// Compares against ToString of each state, so the JSON must spell the locks just as that function
// does. On failure out is left untouched.
bool LockFromName(const std::string& name, Scrips::V2::Item::LockState& out) {
  using Scrips::V2::Item;
  for (Item::LockState s : {Item::LockState::UnLock, Item::LockState::LockAd, Item::LockState::LockTime})
    if (name == Scrips::V2::ToString(s)) {
      out = s;
      return true;
    }
  return false;
}

}  // namespace

Catalogue ParseCatalogue(const std::string& json) {
  CatalogueRecord record;
  Catalogue out;
  // Unreadable JSON gives an empty catalogue, not an error, so callers must cope with no cups or
  // taps.
  if (!platform::json::Read(json, record, "gameplay catalogue")) return out;
  for (const CupRecord& c : record.cups) {
    CupEntry e{c.name};
    // The test also fills e.lock. A bad cup is logged and skipped while the rest are kept, so
    // later cups move up one index.
    if (c.name.empty() || !LockFromName(c.lock, e.lock)) {
      platform::Log::Warn("catalogue: cup '", c.name, "' with lock '", c.lock, "' left out");
      continue;
    }
    out.cups.push_back(e);
  }
  for (const TapRecord& t : record.taps) {
    TapEntry e{t.label, t.color};
    // All four channels must have been set: a colour with only r read still has -1 in the others
    // and drops the tap.
    const bool colourOk = t.color.r >= 0 && t.color.g >= 0 && t.color.b >= 0 && t.color.a >= 0;
    if (!colourOk || !LockFromName(t.lock, e.lock)) {
      platform::Log::Warn("catalogue: tap '", t.label, "' left out (colour or lock missing)");
      continue;
    }
    out.taps.push_back(e);
  }
  out.texts = record.texts.texts;
  return out;
}

const Catalogue& GetCatalogue() {
  // Parsed on first use and kept until the program ends, so callers may hold on to the reference.
  static const Catalogue catalogue = ParseCatalogue(kCatalogueJson);
  return catalogue;
}

Scrips::V2::Item CupItems() {
  Scrips::V2::Item item;
  for (const CupEntry& c : GetCatalogue().cups) {
    // The three lists are parallel: entry i in each belongs to the same cup, so they must grow
    // together. CupMug, for example, gets the icon name icon_CupMug.
    item.nameItems.push_back(c.name);
    item.icons.push_back("icon_" + c.name);
    item.isFirstLock.push_back(c.lock);
  }
  return item;
}

}  // namespace content::gameplay
