/*
 * Holds a pooled drop's own state changes and passes its physics contacts on to its spawner, which
 * does the reporting. Contacts are dropped when the spawner handle is empty.
 */
#include "platform/liquid/liquid_drop.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/liquid/drop_spawner.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/rigidbody2d.h"

namespace platform {

void LiquidDrop::RemainingLifetime(float seconds) {
  // A NaN would count as a limit, as it differs from infinity, so the earlier time is kept.
  if (std::isnan(seconds)) return;
  remaining_ = seconds;
  // Tells the spawner there is now a life to count down, even if the drop was emitted without one.
  if (DropSpawner* s = spawner_.Get(); s && HasLifetimeLimit()) s->anyLimited_ = true;
}

Rigidbody2D* LiquidDrop::Body() const {
  // Searched again on each call until a body is found, then kept as a plain pointer.
  if (!body_) body_ = GetComponent<Rigidbody2D>();
  return body_;
}

bool LiquidDrop::IsLive() const {
  const GameObject* o = Owner();
  return o && o->ActiveSelf() && !o->IsDestroyPending();
}

void LiquidDrop::Deactivate() {
  if (IsLive()) Owner()->SetActive(false);
}

void LiquidDrop::OnCollisionEnter2D(const Collision2D& collision) {
  if (DropSpawner* s = spawner_.Get(); s && collision.gameObject) s->ReportCollision(*this, *collision.gameObject);
}

void LiquidDrop::OnTriggerEnter2D(Collider2D& other) {
  if (DropSpawner* s = spawner_.Get(); s && other.Owner()) s->ReportCollision(*this, *other.Owner());
}

}  // namespace platform
