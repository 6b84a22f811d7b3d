/*
 * On each enable, stops the body and picks a spin between -90 and 90 degrees per second; without a
 * body, does nothing.
 */
#include "content/gameplay/topping_piece.h"

#include "core/game_random.h"
#include "platform/physics/rigidbody2d.h"

namespace content::gameplay {

void DrinkToppingPiece::OnEnable() {
  platform::Rigidbody2D* body = GetComponent<platform::Rigidbody2D>();
  if (!body) return;
  body->Velocity({0, 0});
  body->AngularVelocity(Scrips::V2::GameRandom::Range(-kMaxSpin, kMaxSpin));
}

}  // namespace content::gameplay
