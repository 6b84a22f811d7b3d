/*
 * Filters the liquid kit's collision pairs down to a drop meeting a refill area, then cuts that
 * drop's remaining life short.
 */
#include "gameplay/collision_water.h"

#include "gameplay/game_play.h"
#include "gameplay/water_color.h"
#include "platform/core/game_object.h"
#include "platform/liquid/liquid_drop.h"

namespace Scrips::V2 {

void CollisionWater::CollisionCheckWater(platform::GameObject& go1, platform::GameObject& go2) {
  if (!go1.CompareTag(platform::kLiquidDropTag)) return;
  if (!go2.CompareTag(kRefillTag) && !go2.CompareTag(kRefillTag2)) return;
  if (GamePlay::Instance().IsHandDown()) WaterColor::Instance().ReturnDropsUsedDefault();
  // The tag alone does not prove the component is there, so it is looked up and tested.
  if (auto* drop = go1.GetComponent<platform::LiquidDrop>()) drop->RemainingLifetime(kLifetimeLeft);
}

}  // namespace Scrips::V2
