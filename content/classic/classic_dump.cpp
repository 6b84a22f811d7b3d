/*
 * Adds the classic screen's section to the scripts' state dump. The registered callback calls
 * ClassicJson, which starts from the Manager instance and gathers the taps, glass, drink and
 * interface state afresh at each call. InterfaceJson does the part that belongs to UIManager. When
 * a helper object is absent its keys are left out, so a script has to allow for a missing "ui",
 * "drink" or "glassTint".
 */
#include "classic/coc_ui.h"
#include "classic/color_controller.h"
#include "classic/drink_manager.h"
#include "classic/glass_manager.h"
#include "classic/manager.h"
#include "classic/options_ui.h"
#include "classic/ui_manager.h"
#include "content/classic/classic_content.h"
#include "platform/core/game_object.h"
#include "platform/liquid/drop_spawner.h"
#include "platform/render/sprite_renderer.h"
#include "platform/script/state_dump.h"
#include "platform/ui/button.h"

namespace content {

namespace {

using platform::script::Json;

Json ColourJson(platform::Color c) { return Json{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}; }

// The badge lists hold button indices, which are also catalogue indices because the interface adds
// one button per entry in order. Without a component or glass list the arrays are still written,
// but empty.
Json InterfaceJson(const UIManager& ui) {
  Json out = Json::object();
  out["isShowOptions"] = ui.isShowOptions;
  out["isShowGlass"] = ui.isShowGlass;
  out["isShowInternet"] = ui.isShowInternet;
  out["camGroup"] = ui.isShow;
  // Despite its name, hideBtn is the button that brings the interface back, so its being active
  // means the rest is hidden.
  out["hidden"] = ui.hideBtn && ui.hideBtn->ActiveSelf();
  Json locks = Json::array(), timers = Json::array(), visible = Json::array();
  if (const OptionsUI* options = ui.optionsUI.Get())
    for (size_t i = 0; i < options->btnOptions.size(); ++i) {
      // ImgLock is a separate list from btnOptions, so the index is checked against its own size
      // before use.
      if (i < options->ImgLock.size() && options->ImgLock[i] && options->ImgLock[i]->ActiveSelf()) locks.push_back(i);
      if (const platform::GameObject* badge = options->TimedLockBadge(static_cast<int>(i));
          badge && badge->ActiveSelf())
        timers.push_back(i);
      // Names are written here rather than indices; the builder names a button after its
      // component.
      if (const auto* button = options->btnOptions[i].Get(); button && button->Owner()->ActiveSelf())
        visible.push_back(button->Owner()->Name());
    }
  out["lockBadges"] = locks;
  out["timerBadges"] = timers;
  out["visibleOptions"] = visible;
  Json glassLocks = Json::array();
  if (const CocUI* glasses = ui.cocsUI.Get())
    for (size_t j = 0; j < glasses->ImgLock.size(); ++j)
      if (glasses->ImgLock[j] && glasses->ImgLock[j]->ActiveSelf()) glassLocks.push_back(j);
  out["glassLockBadges"] = glassLocks;
  Json timed = Json::array();
  for (const LockTimeTopping& l : ui.ToppingLockTimes)
    timed.push_back(Json{{"id", l.id}, {"hours", l.duration.x}, {"minutes", l.duration.y}});
  out["ToppingLockTimes"] = timed;
  // The component button alone answers for the list buttons; a missing button or Button component
  // gives false.
  const auto* listButton = ui.componentBtn ? ui.componentBtn->GetComponent<platform::ui::Button>() : nullptr;
  out["listButtonsUsable"] = listButton && listButton->Interactable();
  return out;
}

Json ClassicJson() {
  const Manager* m = Manager::instance();
  if (!m) return nullptr;
  Json out = Json::object();
  out["level"] = m->level;
  out["isDrink"] = m->isDrink;
  int taps = 0, live = 0;
  // Spawners whose handle is empty are skipped, so "taps" can be lower than the length of
  // waterSpawner.
  for (const auto& spawner : m->waterSpawner)
    if (const platform::DropSpawner* s = spawner.Get()) {
      ++taps;
      live += s->LiveDropCount();
    }
  out["taps"] = taps;
  out["CountWater"] = m->CountWater;
  out["liveDrops"] = live;
  out["toggleImg"] = m->toggleImg.size();
  out["componentOptions"] = m->componentOptions.size();
  out["componentUnlock"] = m->componentUnlock;
  out["glassUnlock"] = m->glassUnlock;
  out["glassCurrentIndex"] = m->glassCurrentIndex;
  out["startTime"] = m->startTime;
  out["timeLogEvent"] = m->timeLogEvent;
  out["isLogEventWin"] = m->isLogEventWin;
  out["okPanel"] = m->_popupOk && m->_popupOk->ActiveSelf();
  if (const GlassManager* glasses = GlassManager::Instance()) {
    std::string shown;
    // The loop does not stop at a match: with several glasses active the last one is named, and
    // with none the name is empty.
    for (const auto& glass : glasses->glassList)
      if (glass && glass->ActiveSelf()) shown = glass->Name();
    out["glass"] = shown;
    out["glassScale"] = glasses->scale;
    const bool floating = glasses->buoycancyCurrent && glasses->buoycancyCurrent->ActiveSelf();
    out["buoyancyActive"] = floating;
  }
  if (const DrinkManager* drink = m->GetComponent<DrinkManager>())
    out["drink"] = Json{{"numberWater", drink->numberWater},
                        {"isSpawnWater", drink->isSpawnWater},
                        {"isSoundPlay", drink->isSoundPlay},
                        {"timeSpawnWater", drink->timeSpawnWater}};
  if (const UIManager* ui = UIManager::Instance()) {
    out["ui"] = InterfaceJson(*ui);
    // The tint of the glass the hue slider works on (the level's glass until one is chosen).
    if (const ColorController* tint = ui->colorController.Get())
      if (!tint->spriteRenderers.empty() && tint->spriteRenderers.front())
        out["glassTint"] = ColourJson(tint->spriteRenderers.front()->GetColor());
  }
  return out;
}

}  // namespace

void AddClassicScriptHooks(platform::script::StateDump& dump) {
  dump.AddSection("classic", [] { return ClassicJson(); });
}

}  // namespace content
