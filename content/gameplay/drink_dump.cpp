/*
 * Builds a JSON snapshot of the decorating state by reading the live game objects when the dump
 * asks for it. AddDrinkDumpSection stores the function itself, so each dump shows current values.
 */
#include "content/gameplay/drink_dump.h"

#include "gameplay/check_win.h"
#include "gameplay/game_play.h"
#include "gameplay/rotate.h"
#include "gameplay/shake_detection.h"
#include "gameplay/sticker_decoration.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics2d.h"
#include "platform/script/state_dump.h"

namespace content {

namespace {

using platform::script::Json;

Json DrinkSection() {
  Scrips::V2::GamePlay* gamePlay = Scrips::V2::GamePlay::Live();
  if (!gamePlay) return nullptr;
  Json out = Json::object();
  out["checkStep1"] = Scrips::V2::CheckWin::Instance().CheckStep1();
  out["shakeHandled"] = Scrips::V2::ShakeDetection::Instance().IsShake();
  // Without a tilt handler its four keys are left out rather than written as false, so a script
  // can tell the cases apart.
  if (const Scrips::V2::Rotate* tilt = Scrips::V2::Rotate::Instance()) {
    out["isShowPopup"] = tilt->IsShowPopup();
    out["isDrinkPlaying"] = tilt->IsDrinkPlaying();
    out["isLoad"] = tilt->IsLoad();
    out["canPlaySound"] = tilt->CanPlaySound;
  }
  const platform::Vec2 g = platform::Physics2D::Gravity();
  out["gravity"] = Json::array({g.x, g.y});
  // Empty places are written as "", which keeps index i equal to sticker place i.
  Json stickers = Json::array();
  for (const auto& place : Scrips::V2::StickerDecoration::Instance().GrStickers())
    stickers.push_back(place && place->HasImage() ? Json(place->GetSprite()->name) : Json(""));
  out["stickers"] = stickers;
  // Inactive pieces are skipped, so the length is the number of active pieces and an index says
  // nothing about the child's position.
  Json toppings = Json::array();
  if (platform::GameObject* drop = gamePlay->TransToppingDrop())
    for (size_t i = 0; i < drop->ChildCount(); ++i)
      if (drop->Child(i)->ActiveSelf()) toppings.push_back(drop->Child(i)->Name());
  out["toppingsInCup"] = toppings;
  return out;
}

}  // namespace

void AddDrinkDumpSection(platform::script::StateDump& dump) { dump.AddSection("drink", DrinkSection); }

}  // namespace content
