/*
 * Builds three sections of the scripts' state dump from the live drink-making screen. DrinkSection
 * reads flags and names straight from the gameplay objects, while LiquidSection and
 * ToppingsSection find the cup on screen, convert positions into its space and let
 * glass_contents.h sort them against its shape. The sections change nothing and keep no state
 * between calls.
 */
#include "content/gameplay/drink_dump.h"

#include "content/gameplay/cup_shapes.h"
#include "content/gameplay/glass_contents.h"
#include "gameplay/check_win.h"
#include "gameplay/game_play.h"
#include "gameplay/rotate.h"
#include "gameplay/shake_detection.h"
#include "gameplay/sticker_decoration.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/liquid/liquid_system.h"
#include "platform/physics/physics2d.h"
#include "platform/script/state_dump.h"

namespace content {

namespace {

using platform::script::Json;

// A null pointer becomes JSON null, which is how a script tells "no such screen" from a screen
// with nothing in it.
Json DrinkSection() {
  Scrips::V2::GamePlay* gamePlay = Scrips::V2::GamePlay::Live();
  if (!gamePlay) return nullptr;
  Json out = Json::object();
  out["checkStep1"] = Scrips::V2::CheckWin::Instance().CheckStep1();
  out["shakeHandled"] = Scrips::V2::ShakeDetection::Instance().IsShake();
  // Without a tilt handler these four keys are left out of the object, not written as null or
  // false.
  if (const Scrips::V2::Rotate* tilt = Scrips::V2::Rotate::Instance()) {
    out["isShowPopup"] = tilt->IsShowPopup();
    out["isDrinkPlaying"] = tilt->IsDrinkPlaying();
    out["isLoad"] = tilt->IsLoad();
    out["canPlaySound"] = tilt->CanPlaySound;
  }
  const platform::Vec2 g = platform::Physics2D::Gravity();
  out["gravity"] = Json::array({g.x, g.y});
  Json stickers = Json::array();
  // An empty place adds "" instead of being skipped, so an entry's index is also the index of its
  // sticker place.
  for (const auto& place : Scrips::V2::StickerDecoration::Instance().GrStickers())
    stickers.push_back(place && place->HasImage() ? Json(place->GetSprite()->name) : Json(""));
  out["stickers"] = stickers;
  Json toppings = Json::array();
  // Tests each piece's own active flag, unlike ToppingsSection, which also needs its parents
  // active: under an inactive holder a piece can be listed here and not counted there.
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

// The shape is looked up by the body's name, so a body whose name no catalogue cup has comes back
// with a null shape. A non-null shape in turn means that the body and the live screen exist, which
// is why callers test only the shape.
CupOnScreen FindCupOnScreen() {
  Scrips::V2::GamePlay* gamePlay = Scrips::V2::GamePlay::Live();
  if (!gamePlay) return {};
  platform::GameObject* body = gameplay::CupBodyOnScreen(gamePlay->TransCupSpawn());
  if (!body) return {};
  return {body, gameplay::FindCupShape(body->Name())};
}

// Cup shapes are measured from the base's centre with y up, so a world point has to be moved into
// that space before the two are compared. For an unrotated, unscaled cup at (2, -1), the world
// point (2.5, 0) becomes (0.5, 1).
platform::Vec2 InCupSpace(const platform::GameObject& body, platform::Vec2 world) {
  const platform::Vec3 local = body.GetTransform().InverseTransformPoint({world.x, world.y, 0});
  return {local.x, local.y};
}

Json LiquidSection() {
  const CupOnScreen cup = FindCupOnScreen();
  if (!cup.shape) return nullptr;
  std::vector<platform::MetaballDrop> drops;
  // With no liquid system the list stays empty and the section is still an object, since null is
  // kept for a missing cup.
  if (const platform::LiquidSystem* liquid = platform::LiquidSystem::Find()) liquid->CollectDrops(drops);
  std::vector<platform::Vec2> points;
  for (const platform::MetaballDrop& drop : drops) points.push_back(InCupSpace(*cup.body, drop.position));
  const gameplay::LiquidPlaces places = gameplay::PlaceDrops(*cup.shape, points);
  return Json::object({{"alive", places.alive}, {"inGlass", places.inGlass}, {"aboveRim", places.aboveRim},
                       {"outside", places.outside}});
}

Json ToppingsSection() {
  const CupOnScreen cup = FindCupOnScreen();
  if (!cup.shape) return nullptr;
  std::vector<platform::Vec2> points;
  // Live() is not tested again: FindCupOnScreen gives a shape only when the screen is live.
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

// Hands over the functions themselves, not their results, so no game state is read here.
void AddDrinkDumpSection(platform::script::StateDump& dump) {
  dump.AddSection("drink", DrinkSection);
  dump.AddSection("liquid", LiquidSection);
  dump.AddSection("toppings", ToppingsSection);
}

}  // namespace content
