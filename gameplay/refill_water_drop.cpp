/*
 * Picks out liquid drops by tag and overwrites their remaining lifetime, so they run out by
 * themselves and nothing is destroyed here.
 */
#include "gameplay/refill_water_drop.h"

#include "platform/core/game_object.h"
#include "platform/liquid/liquid_drop.h"
#include "platform/log/log.h"
#include "platform/physics/collider2d.h"

namespace Scrips::V2 {

void RefillWaterDrop::OnTriggerEnter2D(platform::Collider2D& other) {
  if (!other.CompareTag(platform::kLiquidDropTag)) return;
  if (auto* drop = other.GetComponent<platform::LiquidDrop>()) drop->RemainingLifetime(kLifetimeLeft);
  platform::Log::Info("Oke");
}

}  // namespace Scrips::V2
