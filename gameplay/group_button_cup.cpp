/*
 * Fills the cup panel and tracks the cup body on screen. Start has one button built per catalogue
 * entry, and its callback makes the first body through SpawnCup. SpawnCup records each new body in
 * currentCup, hides the one before it and registers only the first with the glass registry.
 */
#include "gameplay/group_button_cup.h"

#include "core/player_prefs_save.h"
#include "core/prefab_manager.h"
#include "gameplay/buoyancy_cup.h"
#include "gameplay/button_cup.h"
#include "gameplay/game_play.h"
#include "gameplay/glass_registry.h"
#include "gameplay/item_panel_builder.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "shell/guild.h"

namespace Scrips::V2 {

// An unlisted body is only logged and can still be the current cup. With both the registry and the
// link missing, the log names the registry.
void RegisterWithGlassRegistry(platform::GameObject* cupBody) {
  if (!cupBody) return;
  GlassRegistry* registry = GlassRegistry::Live();
  auto* link = cupBody->GetComponent<BuoyancyCup>();
  if (!registry || !link) {
    platform::Log::Warn("cups: '", cupBody->Name(), "' not registered (",
                        registry ? "no buoyancy link" : "no glass registry", ")");
    return;
  }
  link->AddToGlass(registry->GlassList(), registry->BuoycancyEffectObj());
}

void GroupButtonCup::OnEnable() {
  if (platform::ui::ScrollRect* list = scrollRect.Get()) list->Vertical(PlayerPrefsSave::IsFinishTutorial());
}

void GroupButtonCup::Start() {
  platform::Template* source = PrefabManager::Instance().Spawn("GroupButton", PrefabID::ButtonCup);
  const std::vector<ItemPanelEntry> entries = EntriesOf(cups);
  // The callback borrows the local entries, so it must run before Start returns and must not be
  // kept.
  BuildItemButtons(
      source, *Owner(), entries, [this, &entries](int i, platform::GameObject& instance, ItemButton& button) {
        auto* cup = dynamic_cast<ButtonCup*>(&button);
        if (!cup) return;
        if (platform::ui::Image* image = cup->icon.Get(); image && !entries[static_cast<size_t>(i)].icon.empty())
          image->SpriteName(entries[static_cast<size_t>(i)].icon);
        if (i != 0) return;
        // The first cup is on screen from the start, locked or not, so a drink
        // always has a cup even if no cup is ever pressed.
        SpawnCup(entries[0].name);
        cup->cupObj = currentCup;
        if (!PlayerPrefsSave::IsFinishTutorial())
          if (platform::GameObject* target = instance.Child(0)) StartRoutine(ShowHand(target));
      });
}

// The new body is made before the old one is hidden, so a failed spawn leaves the current cup on
// screen.
void GroupButtonCup::SpawnCup(const std::string& id) {
  platform::GameObject* body =
      PrefabManager::Instance().ButtonSpawn(kCupFolder, id, GamePlay::Instance().TransCupSpawn());
  if (!body) return;
  if (!currentCup) {
    currentCup = body;
    RegisterWithGlassRegistry(body);
    return;
  }
  currentCup->SetActive(false);
  currentCup = body;
}

// A negative index is refused before the cast, which would turn -1 into a huge position.
ButtonCup* GroupButtonCup::Button(int index) const {
  platform::GameObject* child = index >= 0 ? Owner()->Child(static_cast<size_t>(index)) : nullptr;
  return child ? child->GetComponent<ButtonCup>() : nullptr;
}

int GroupButtonCup::ButtonCount() const { return static_cast<int>(Owner()->ChildCount()); }

// The button may be destroyed during the wait, so the handle is checked again before its position
// is read.
platform::Routine GroupButtonCup::ShowHand(platform::Handle<platform::GameObject> target) {
  co_await platform::WaitSeconds{kHandDelay};
  if (target) Guild::Instance().TurnOnHand(target->GetTransform().Position(), false);
}

}  // namespace Scrips::V2
