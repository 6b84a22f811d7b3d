/*
 * Builds the panel's buttons once, in Awake or in Start as the constructor flag says. The building
 * waits for these hooks because Catalogue is pure virtual and a constructor could not reach the
 * derived panel's version. BuildItemButtons makes the buttons and calls back for each one to set
 * its icon, ice flag and tutorial hand.
 */
#include "gameplay/topping_panel.h"

#include "core/player_prefs_save.h"
#include "core/prefab_manager.h"
#include "gameplay/button_topping.h"
#include "gameplay/item_panel_builder.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "shell/guild.h"

namespace Scrips::V2 {

ToppingPanel::ToppingPanel(int index, bool isIce, bool buildWhenCreated)
    : isIce_(isIce), buildWhenCreated_(buildWhenCreated) {
  panelIndex = index;
}

void ToppingPanel::Awake() {
  if (buildWhenCreated_) BuildButtons();
}

void ToppingPanel::Start() {
  if (!buildWhenCreated_) BuildButtons();
}

void ToppingPanel::BuildButtons() {
  if (built_) return;
  built_ = true;
  platform::Template* source = PrefabManager::Instance().Spawn("GroupButton", PrefabID::ButtonTopping);
  const std::vector<ItemPanelEntry> entries = EntriesOf(Catalogue());
  // Read once at build time, so buttons built after the tutorial never lead the hand.
  const bool tutorial = !PlayerPrefsSave::IsFinishTutorial();
  platform::Handle<platform::GameObject> handTarget;
  if (tutorial) {
    Guild& guild = Guild::Instance();
    // Panel 1 leads to entry 2; past the end of the list the target stays an empty handle.
    const size_t next = static_cast<size_t>(panelIndex + 1);
    if (next < guild.button.size()) handTarget = guild.button[next];
  }
  // The callback captures locals by reference, so it must run only during this call and must not
  // be stored.
  BuildItemButtons(source, *Owner(), entries, [&](int i, platform::GameObject&, ItemButton& made) {
    auto* topping = dynamic_cast<ButtonTopping*>(&made);
    if (!topping) return;
    if (platform::ui::Image* image = topping->icon.Get()) image->SpriteName(entries[static_cast<size_t>(i)].icon);
    topping->IsIce(isIce_);
    if (platform::ui::Button* button = topping->btnTopping.Get(); button && tutorial)
      LeadHandOnPress(*button, handTarget);
  });
}

}  // namespace Scrips::V2
