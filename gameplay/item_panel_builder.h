#pragma once
// The build loop every option panel runs once over its items: unlock an
// expired time lock for good, make the button from the panel's template as
// the panel's last child, give it the item's name and icon, its lock state
// and its waiting text (computed once; it does not count down).
#include <functional>
#include <string>
#include <vector>

#include "gameplay/item.h"

namespace platform {
class GameObject;
class Template;
}  // namespace platform

namespace Scrips::V2 {

class ItemButton;

struct ItemPanelEntry {
  std::string name;
  std::string icon;
  Item::LockState firstLock = Item::LockState::UnLock;
};

// Called for every button made, in item order; `button` is the template's
// ItemButton-derived component on the new instance.
using ItemButtonMade = std::function<void(int index, platform::GameObject& instance, ItemButton& button)>;

// Returns the buttons' objects in item order; a missing template or a
// template without an item button is logged and makes nothing.
std::vector<platform::GameObject*> BuildItemButtons(platform::Template* buttonTemplate, platform::GameObject& panel,
                                                    const std::vector<ItemPanelEntry>& items,
                                                    const ItemButtonMade& made);

// The item lists of a catalogue as panel entries.
std::vector<ItemPanelEntry> EntriesOf(const Item& catalogue);

}  // namespace Scrips::V2
