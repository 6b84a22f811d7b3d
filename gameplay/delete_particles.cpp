/*
 * Switches off a liquid drop on contact and ignores collisions with no object or with one that
 * carries no LiquidDrop.
 */
#include "gameplay/delete_particles.h"

#include "platform/core/game_object.h"
#include "platform/liquid/liquid_drop.h"
#include "platform/physics/collision2d.h"

namespace Scrips::V2 {

void DeleteParticles::OnCollisionEnter2D(const platform::Collision2D& collision) {
  if (!collision.gameObject) return;
  if (auto* drop = collision.gameObject->GetComponent<platform::LiquidDrop>()) drop->Deactivate();
}

}  // namespace Scrips::V2
