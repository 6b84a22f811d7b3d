/*
 * Feeds the scripts' state dump with two read-only views of the drink-making screen.
 * AddGameplayDumpSections registers one function per section, and each builds its JSON from the
 * live singletons it reads. The "gameplay" section follows the live GamePlay object down to its
 * buttons, panels and tabs, while "record" goes through SaveData's own serializer.
 */
#include "collection/save_data.h"
#include "content/gameplay/gameplay_content.h"
#include "gameplay/button_option.h"
#include "gameplay/game_play.h"
#include "gameplay/group_button_cup.h"
#include "platform/core/game_object.h"
#include "platform/script/state_dump.h"
#include "platform/ui/graphic.h"
#include "platform/ui/button.h"

namespace content {

namespace {

using platform::script::Json;

// A button counts as shown only if its parents are active too; a missing button reads as false.
bool Shown(platform::ui::Button* button) { return button && button->Owner()->ActiveInHierarchy(); }

Json GameplaySection() {
  Scrips::V2::GamePlay* g = Scrips::V2::GamePlay::Live();
  // Outside the screen the whole section is JSON null, so none of the reads below meets a missing
  // GamePlay.
  if (!g) return nullptr;
  Json out = Json::object();
  out["IsStep1"] = g->IsStep1();
  out["IsStep2"] = g->IsStep2();
  out["IsStep3"] = g->IsStep3();
  out["IsLastStep"] = g->IsLastStep();
  out["IsHandDown"] = g->IsHandDown();
  out["IsPour"] = g->IsPour();
  out["IsShake"] = g->IsShake();
  out["IsSpawn"] = g->IsSpawn();
  out["IsButtonPressed"] = g->IsButtonPressed();
  out["CountObjWater"] = g->CountObjWater();
  out["isDonePress"] = g->isDonePress;
  Json buttons = Json::object();
  buttons["btnDone"] = Shown(g->BtnDone());
  buttons["btnRemove"] = Shown(g->BtnRemove());
  buttons["btnFinish"] = Shown(g->BtnFinish());
  buttons["btnDrink"] = Shown(g->btnDrink.Get());
  out["buttons"] = buttons;
  Json panels = Json::array();
  for (const std::string& name : g->PanelNames()) panels.push_back(name);
  out["panels"] = panels;
  Json tabs = Json::array();
  for (Scrips::V2::ButtonOption* tab : g->Owner()->GetComponentsInChildren<Scrips::V2::ButtonOption>(true)) {
    Json t = Json::object();
    t["name"] = tab->Owner()->Name();
    t["indexPanel"] = tab->indexPanel;
    t["on"] = tab->IsOn();
    t["chosen"] = tab->chosen && tab->chosen->ActiveSelf();
    tabs.push_back(t);
  }
  out["tabs"] = tabs;
  platform::GameObject* cup = Scrips::V2::GroupButtonCup::Instance().CurrentCup();
  // Both branches are wrapped in Json because the conditional needs one common type.
  out["currentCup"] = cup ? Json(cup->Name()) : Json(nullptr);
  return out;
}

Json RecordSection() {
  const std::string text = Scrips::V2::SaveData::ToJson(Scrips::V2::SaveData::Instance().infoCup);
  // Parsing with exceptions off gives a discarded value on bad text; the raw text is then dumped
  // as a plain string.
  Json parsed = Json::parse(text, nullptr, false);
  return parsed.is_discarded() ? Json(text) : parsed;
}

}  // namespace

void AddGameplayDumpSections(platform::script::StateDump& dump) {
  dump.AddSection("gameplay", GameplaySection);
  dump.AddSection("record", RecordSection);
}

}  // namespace content
