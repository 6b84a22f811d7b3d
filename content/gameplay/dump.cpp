/*
 * Turns the state of the drink-making screen into named JSON sections for the state dump.
 * AddDumpSections hands over one function per section, and each looks up what it needs when it is
 * called, so nothing is kept between dumps. Without a live screen the gameplay, drink, liquid and
 * topping sections are null, and the last two are also null without a cup; the record does not
 * depend on the screen. Liquid and toppings share one path: find the cup body and its shape, move
 * world points into the cup's own space, and let the glass_contents functions sort them.
 */
#include "collection/save_data.h"
#include "content/gameplay/content.h"
#include "content/gameplay/cup_shapes.h"
#include "content/gameplay/glass_contents.h"
#include "gameplay/button_option.h"
#include "gameplay/check_win.h"
#include "gameplay/game_play.h"
#include "gameplay/group_button_cup.h"
#include "gameplay/rotate.h"
#include "gameplay/shake_detection.h"
#include "gameplay/sticker_decoration.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/liquid/liquid_system.h"
#include "platform/physics/physics2d.h"
#include "platform/script/state_dump.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace content::gameplay {

namespace {

using platform::script::Json;

// A missing button reads as false. Activity is taken through the whole hierarchy, so a button that
// is on itself but sits under a hidden parent reads as false too.
bool Shown(platform::ui::Button* button) { return button && button->Owner()->ActiveInHierarchy(); }

Json GameplaySection() {
  Scrips::V2::GamePlay* g = Scrips::V2::GamePlay::Live();
  // JSON null lets a script tell "no such screen" from a screen whose flags are all false.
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
  // Both branches are spelled as Json because a string and a null have no common type for the
  // conditional.
  out["currentCup"] = cup ? Json(cup->Name()) : Json(nullptr);
  return out;
}

Json RecordSection() {
  const std::string text = Scrips::V2::SaveData::ToJson(Scrips::V2::SaveData::Instance().infoCup);
  // The false turns parse exceptions off, so malformed text comes back as a discarded value. The
  // raw text is then dumped as a string, which keeps the record visible instead of losing the
  // section.
  Json parsed = Json::parse(text, nullptr, false);
  return parsed.is_discarded() ? Json(text) : parsed;
}

Json DrinkSection() {
  Scrips::V2::GamePlay* gamePlay = Scrips::V2::GamePlay::Live();
  if (!gamePlay) return nullptr;
  Json out = Json::object();
  out["checkStep1"] = Scrips::V2::CheckWin::Instance().CheckStep1();
  out["shakeHandled"] = Scrips::V2::ShakeDetection::Instance().IsShake();
  // Without a Rotate instance these four keys are left out altogether, so a reader has to allow
  // for their absence.
  if (const Scrips::V2::Rotate* tilt = Scrips::V2::Rotate::Instance()) {
    out["isShowPopup"] = tilt->IsShowPopup();
    out["isDrinkPlaying"] = tilt->IsDrinkPlaying();
    out["isLoad"] = tilt->IsLoad();
    out["canPlaySound"] = tilt->CanPlaySound;
  }
  const platform::Vec2 g = platform::Physics2D::Gravity();
  out["gravity"] = Json::array({g.x, g.y});
  Json stickers = Json::array();
  // A place without a picture still adds an empty string, so an entry's index stays the index of
  // its place: three places with the middle one bare give a name, "" and a name.
  for (const auto& place : Scrips::V2::StickerDecoration::Instance().GrStickers())
    stickers.push_back(place && place->HasImage() ? Json(place->GetSprite()->name) : Json(""));
  out["stickers"] = stickers;
  Json toppings = Json::array();
  if (platform::GameObject* drop = gamePlay->TransToppingDrop())
    for (size_t i = 0; i < drop->ChildCount(); ++i)
      if (drop->Child(i)->ActiveSelf()) toppings.push_back(drop->Child(i)->Name());
  out["toppingsInCup"] = toppings;
  return out;
}

// The cup body on screen and its shape, or nulls outside the drink-making
// screen or while no cup stands there.
struct CupOnScreen {
  platform::GameObject* body = nullptr;
  const gameplay::CupShape* shape = nullptr;
};

// Either both members are set or both are null: CupBodyOnScreen picks only a child whose name
// FindCupShape knows, so the second lookup by the same name succeeds too. Callers can therefore
// test the shape alone before using the body.
CupOnScreen FindCupOnScreen() {
  Scrips::V2::GamePlay* gamePlay = Scrips::V2::GamePlay::Live();
  if (!gamePlay) return {};
  platform::GameObject* body = gameplay::CupBodyOnScreen(gamePlay->TransCupSpawn());
  if (!body) return {};
  return {body, gameplay::FindCupShape(body->Name())};
}

// Undoes the body's own placement and turn, so the contents of a tilted cup can be compared with
// the upright shape, whose base centre is the origin.
platform::Vec2 InCupSpace(const platform::GameObject& body, platform::Vec2 world) {
  const platform::Vec3 local = body.GetTransform().InverseTransformPoint({world.x, world.y, 0});
  return {local.x, local.y};
}

Json LiquidSection() {
  const CupOnScreen cup = FindCupOnScreen();
  if (!cup.shape) return nullptr;
  std::vector<platform::MetaballDrop> drops;
  // Without a liquid system the list stays empty and the section reports zeros; null is kept for
  // "no cup".
  if (const platform::LiquidSystem* liquid = platform::LiquidSystem::Find()) liquid->CollectDrops(drops);
  std::vector<platform::Vec2> points;
  for (const platform::MetaballDrop& drop : drops) points.push_back(InCupSpace(*cup.body, drop.position));
  const gameplay::LiquidPlaces places = gameplay::PlaceDrops(*cup.shape, points);
  return Json::object({{"alive", places.alive},
                       {"inGlass", places.inGlass},
                       {"aboveRim", places.aboveRim},
                       {"outside", places.outside}});
}

Json ToppingsSection() {
  const CupOnScreen cup = FindCupOnScreen();
  if (!cup.shape) return nullptr;
  std::vector<platform::Vec2> points;
  // Live() needs no null test here, since FindCupOnScreen returns a shape only while there is a
  // live screen.
  if (platform::GameObject* holder = Scrips::V2::GamePlay::Live()->TransToppingDrop())
    for (size_t i = 0; i < holder->ChildCount(); ++i) {
      const platform::GameObject* piece = holder->Child(i);
      if (!piece->ActiveInHierarchy()) continue;
      const platform::Vec3 at = piece->GetTransform().Position();
      points.push_back(InCupSpace(*cup.body, {at.x, at.y}));
    }
  const gameplay::ToppingPlaces places = gameplay::PlacePieces(*cup.shape, points);
  return Json::object({{"inGlass", places.inGlass}, {"outside", places.outside}});
}

}  // namespace

void AddDumpSections(platform::script::StateDump& dump) {
  dump.AddSection("gameplay", GameplaySection);
  dump.AddSection("record", RecordSection);
  dump.AddSection("drink", DrinkSection);
  dump.AddSection("liquid", LiquidSection);
  dump.AddSection("toppings", ToppingsSection);
}

}  // namespace content::gameplay
