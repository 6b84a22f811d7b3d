/*
 * Casts one ray down per physics step and places the effector by what it hits. Start stores the
 * effector's height, which the cup-bottom case restores; with no hit or an unrelated one, the last
 * height stays.
 */
#include "gameplay/raycast_ice.h"

#include "platform/core/game_object.h"
#include "platform/liquid/liquid_drop.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"

namespace Scrips::V2 {

void RaycastIce::Start() {
  if (platform::BuoyancyEffector2D* effector = effector2D.Get())
    originPos = {0, effector->GetTransform().Position().y, 0};
}

void RaycastIce::FixedUpdate() {
  platform::BuoyancyEffector2D* effector = effector2D.Get();
  if (!effector) return;
  const platform::Vec3 from = GetTransform().Position();
  platform::RaycastHit2D hit = platform::Physics2D::Raycast(from.xy(), {0, -1}, raycastLength, layerMask);
  if (!hit) return;
  // A hit with a rigid body is settled in this block, so a collider tagged as the cup bottom is
  // recognised only when it has no body.
  if (platform::Rigidbody2D* body = hit.rigidbody.Get()) {
    if (!body->Owner() || !body->Owner()->CompareTag(platform::kLiquidDropTag)) return;
    // Riding along with the liquid keeps the sensor where the drops are.
    Owner()->SetParent(body->Owner()->Parent());
    // Only the height follows the drop; x and z are set to 0.
    effector->GetTransform().Position({0, body->GetTransform().Position().y, 0});
    return;
  }
  platform::Collider2D* collider = hit.collider.Get();
  if (collider && collider->CompareTag(kBottomCupTag)) effector->GetTransform().Position(originPos);
}

}  // namespace Scrips::V2
