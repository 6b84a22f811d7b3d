/*
 * Builds the sticker buttons in one pass through BuildItemButtons and gives each both the sprite
 * it carries and the icon it shows, looked up under the same name. Whether presses lead the hand
 * to the Finish button is decided once, while the panel is built.
 */
#include "gameplay/group_button_sticker.h"

#include "core/player_prefs_save.h"
#include "core/prefab_manager.h"
#include "gameplay/button_sticker.h"
#include "gameplay/game_play.h"
#include "gameplay/item_panel_builder.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Scrips::V2 {

void GroupButtonSticker::Start() {
  platform::Template* source = PrefabManager::Instance().Spawn("GroupButton", PrefabID::ButtonSticker);
  // The stickers run over the icons (the lists have the same length).
  std::vector<ItemPanelEntry> entries = EntriesOf(sticker);
  // Names without an icon are dropped: 10 names with 8 icons give 8 buttons, and the callback can
  // then index entries by button number.
  entries.resize(std::min(entries.size(), sticker.icons.size()));
  const bool tutorial = !PlayerPrefsSave::IsFinishTutorial();
  platform::Handle<platform::GameObject> finish;
  if (platform::ui::Button* button = GamePlay::Instance().BtnFinish()) finish = button->Owner();
  const platform::SpriteRegistry* sprites = platform::SpriteRegistry::Current();
  BuildItemButtons(source, *Owner(), entries, [&](int i, platform::GameObject&, ItemButton& made) {
    auto* button = dynamic_cast<ButtonSticker*>(&made);
    if (!button) return;
    const std::string& image = entries[static_cast<size_t>(i)].icon;
    if (sprites) button->sticker = sprites->Find(image);
    if (platform::ui::Image* shown = button->icon.Get()) shown->SpriteName(image);
    if (platform::ui::Button* press = button->btnSticker.Get(); press && tutorial) LeadHandOnPress(*press, finish);
  });
}

}  // namespace Scrips::V2
