/*
 * Makes a panel's buttons from a list of entries, in order, and settles their lock states on the
 * way. EntriesOf turns a catalogue into such a list, and BuildItemButtons creates each button,
 * sets its common fields and then calls the panel's callback for the rest.
 */
#include "gameplay/item_panel_builder.h"

#include "gameplay/item_button.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/log/log.h"

namespace Scrips::V2 {

std::vector<platform::GameObject*> BuildItemButtons(platform::Template* buttonTemplate, platform::GameObject& panel,
                                                    const std::vector<ItemPanelEntry>& items,
                                                    const ItemButtonMade& made) {
  std::vector<platform::GameObject*> out;
  if (!buttonTemplate) {
    platform::Log::Error("items: panel '", panel.Name(), "' has no button template");
    return out;
  }
  auto& resources = platform::Engine::Current().GetResources();
  // LockNow looks an item up by name in parallel lists, so the entries are split into two lists
  // once, before the loop.
  std::vector<std::string> names;
  std::vector<Item::LockState> firstLocks;
  for (const ItemPanelEntry& item : items) {
    names.push_back(item.name);
    firstLocks.push_back(item.firstLock);
  }
  for (size_t i = 0; i < items.size(); ++i) {
    const ItemPanelEntry& item = items[i];
    const int64_t remaining = Item::CheckTime(item.name);
    // This has to come before LockNow below, which reads the stored key; otherwise an expired item
    // would still show as locked on this build.
    if (item.firstLock == Item::LockState::LockTime && remaining <= 0) Item::SetUnLock(item.name);
    platform::GameObject* instance = resources.Instantiate(*buttonTemplate, &panel);
    ItemButton* button = instance ? instance->GetComponent<ItemButton>() : nullptr;
    if (!button) {
      platform::Log::Error("items: template '", buttonTemplate->Path(), "' makes no item button");
      if (instance) platform::GameObject::Destroy(instance);
      // A skipped item leaves no gap in the result, while the callback still gets the item's own
      // index, so the two positions can differ.
      continue;
    }
    instance->Name(item.name);
    button->id = item.name;
    button->SetLock(Item::LockNow(names, firstLocks, item.name));
    button->time = Item::TimeText(remaining);
    // The callback runs last, so it finds the name, id, lock state and waiting text already set
    // and may override them.
    if (made) made(static_cast<int>(i), *instance, *button);
    out.push_back(instance);
  }
  return out;
}

std::vector<ItemPanelEntry> EntriesOf(const Item& catalogue) {
  std::vector<ItemPanelEntry> out;
  const size_t n = catalogue.nameItems.size();
  for (size_t i = 0; i < n; ++i) {
    ItemPanelEntry e;
    e.name = catalogue.nameItems[i];
    if (i < catalogue.icons.size()) e.icon = catalogue.icons[i];
    if (i < catalogue.isFirstLock.size()) e.firstLock = catalogue.isFirstLock[i];
    out.push_back(std::move(e));
  }
  return out;
}

}  // namespace Scrips::V2
