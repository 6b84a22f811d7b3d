/*
 * Reads the shipped catalogue text once and hands out its contents: the definitions themselves
 * and, for the option panels, items made of parallel lists of names, icons and locks. GetCatalogue
 * parses on its first call and keeps the result for the life of the program. The public functions
 * all go through it, so no set-up call is needed and the references they return stay valid.
 */
#include <array>

#include "content/data/shipped_data.h"
#include "content/gameplay/catalogue.h"
#include "platform/log/log.h"

namespace content::gameplay {

namespace {

Scrips::V2::Item CatalogueOf(const std::vector<std::string>& names, const std::vector<LockState>& locks) {
  Scrips::V2::Item item;
  item.nameItems = names;
  for (const std::string& n : names) item.icons.push_back(ToppingSpriteName(n));
  item.isFirstLock = locks;
  return item;
}

}  // namespace

const Catalogue& GetCatalogue() {
  static const Catalogue catalogue = [] {
    Catalogue read = ReadCatalogue(data::ShippedText);
    // An unusable catalogue is only logged, once, and is returned all the same.
    if (const std::string why = read.Unusable(); !why.empty()) platform::Log::Error("catalogue: ", why);
    return read;
  }();
  return catalogue;
}

const std::vector<ToppingDef>& ToppingsOf(ToppingKind kind) {
  static const auto panels = [] {
    // One list per kind, indexed by the enum's value, so the kinds must number 0 to 3. Catalogue
    // order is kept within a kind.
    std::array<std::vector<ToppingDef>, 4> out;
    for (const ToppingDef& d : GetCatalogue().toppings) out[static_cast<size_t>(d.kind)].push_back(d);
    return out;
  }();
  return panels[static_cast<size_t>(kind)];
}

const std::vector<ToppingDef>& AllToppings() {
  static const std::vector<ToppingDef> all = [] {
    std::vector<ToppingDef> out;
    for (ToppingKind k : {ToppingKind::Ice, ToppingKind::Pearl, ToppingKind::Fruit, ToppingKind::Candy})
      for (const ToppingDef& d : ToppingsOf(k)) out.push_back(d);
    return out;
  }();
  return all;
}

const std::vector<StickerDef>& Stickers() { return GetCatalogue().stickers; }
const std::vector<PraiseDef>& Praises() { return GetCatalogue().praiseWords; }
const std::vector<std::string>& EndOfDrinkTexts() { return GetCatalogue().endOfDrinkTexts; }

Scrips::V2::Item CupItems() {
  Scrips::V2::Item item;
  for (const CupEntry& c : GetCatalogue().cups) {
    // The three lists are pushed together so that index i means the same cup in each.
    item.nameItems.push_back(c.name);
    item.icons.push_back("icon_" + c.name);
    item.isFirstLock.push_back(c.lock);
  }
  return item;
}

Scrips::V2::Item ToppingCatalogue(ToppingKind kind) {
  std::vector<std::string> names;
  std::vector<LockState> locks;
  for (const ToppingDef& d : ToppingsOf(kind)) {
    names.push_back(d.name);
    locks.push_back(d.firstLock);
  }
  return CatalogueOf(names, locks);
}

Scrips::V2::Item StickerCatalogue() {
  std::vector<std::string> names;
  std::vector<LockState> locks;
  for (const StickerDef& d : Stickers()) {
    names.push_back(d.name);
    locks.push_back(d.firstLock);
  }
  return CatalogueOf(names, locks);
}

}  // namespace content::gameplay
