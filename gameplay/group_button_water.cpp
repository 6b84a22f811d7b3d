/*
 * Builds the taps from parallel lists of colours, icons and first lock states, and reacts to
 * events while the panel is enabled. Start also writes nameItems, the list IsLockNow searches.
 * OnEnable and OnDisable pair the listeners, and tutorialRegistered_ carries between them whether
 * the tutorial one was added.
 */
#include "gameplay/group_button_water.h"

#include "core/event_dispatcher_extension.h"
#include "core/player_prefs_save.h"
#include "core/prefab_manager.h"
#include "gameplay/button_water.h"
#include "gameplay/item_panel_builder.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "shell/guild.h"

namespace Scrips::V2 {

// The name follows the list position and is also the unlock key: a colour moved from index 2 to 3
// changes from "Water2" to "Water3" and takes over that key's unlock.
std::string GroupButtonWater::NameOf(int index) { return "Water" + std::to_string(index); }

Item::LockState GroupButtonWater::IsLockNow(const std::string& id) const {
  return Item::LockNow(nameItems, isFirstLock, id);
}

void GroupButtonWater::Start() {
  platform::Template* source = PrefabManager::Instance().Spawn("GroupButton", PrefabID::ButtonWater);
  std::vector<ItemPanelEntry> entries;
  // The colour list sets the number of taps. With 8 colours but 6 icons and 6 lock states, taps 6
  // and 7 get no icon and start unlocked.
  nameItems.resize(grColors.size());
  for (size_t i = 0; i < grColors.size(); ++i) {
    nameItems[i] = NameOf(static_cast<int>(i));
    ItemPanelEntry e;
    e.name = nameItems[i];
    if (i < grColorIcons.size()) e.icon = grColorIcons[i];
    if (i < isFirstLock.size()) e.firstLock = isFirstLock[i];
    entries.push_back(std::move(e));
  }
  BuildItemButtons(source, *Owner(), entries, [this, &entries](int i, platform::GameObject&, ItemButton& button) {
    auto* tap = dynamic_cast<ButtonWater*>(&button);
    if (!tap) return;
    tap->color = grColors[static_cast<size_t>(i)];
    if (platform::ui::Image* image = tap->icon.Get(); image && !entries[static_cast<size_t>(i)].icon.empty())
      image->SpriteName(entries[static_cast<size_t>(i)].icon);
  });
}

void GroupButtonWater::OnEnable() {
  const bool finished = PlayerPrefsSave::IsFinishTutorial();
  if (platform::ui::ScrollRect* list = scrollRect.Get()) list->Vertical(finished);
  EventDispatcherExtension::RegisterListener(*this, EventID::OnWaterPress, &GroupButtonWater::OnWaterPress);
  if (!finished) {
    EventDispatcherExtension::RegisterListener(*this, EventID::OnChooseButtonTutorial,
                                               &GroupButtonWater::OnChooseButton);
    tutorialRegistered_ = true;
  }
}

void GroupButtonWater::OnDisable() {
  EventDispatcherExtension::RemoveListener(*this, EventID::OnWaterPress, &GroupButtonWater::OnWaterPress);
  // Tests the flag rather than the tutorial setting, because the tutorial may finish while the
  // panel is enabled and the listener must still be removed.
  if (tutorialRegistered_) {
    EventDispatcherExtension::RemoveListener(*this, EventID::OnChooseButtonTutorial, &GroupButtonWater::OnChooseButton);
    tutorialRegistered_ = false;
  }
}

// Switches the whole list on or off through scroll, while OnEnable sets only vertical movement
// through scrollRect.
void GroupButtonWater::OnWaterPress(const EventParam& enabled) {
  if (platform::ui::ScrollRect* list = scroll.Get()) list->Enabled(enabled.AsBool(true));
}

// The -1 fallback keeps an event without a usable index from matching the default panel index 1.
void GroupButtonWater::OnChooseButton(const EventParam& index) {
  if (index.AsInt(-1) != panelIndex) return;
  platform::GameObject* firstTap = Owner()->Child(0);
  platform::GameObject* target = firstTap ? firstTap->Child(0) : nullptr;
  if (target) StartRoutine(ShowHand(target));
}

platform::Routine GroupButtonWater::ShowHand(platform::Handle<platform::GameObject> target) {
  co_await platform::WaitSeconds{kHandDelay};
  if (target) Guild::Instance().TurnOnHand(target->GetTransform().Position(), false);
}

}  // namespace Scrips::V2
