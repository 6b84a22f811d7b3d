/*
 * Scans the spawner's whole pool each physics step and changes only the sideways speed of the
 * drops that pass the tests, keeping their vertical speed. Position is tested in the cup's space,
 * speed in world space. Nothing is remembered between steps, so a drop is pushed again whenever it
 * qualifies.
 */
#include "gameplay/rim_overflow.h"

#include <cmath>

#include "gameplay/water_color.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/liquid/drop_spawner.h"
#include "platform/liquid/liquid_drop.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"

namespace Scrips::V2 {

namespace {

// Tipped, the pull runs towards the rim or across the cup: that is drinking,
// and the liquid must flow where it is pulled.
bool PullIsDownwards(platform::Vec2 g) { return g.y < 0 && std::fabs(g.x) < -g.y; }

}  // namespace

void RimOverflow::FixedUpdate() {
  if (!PullIsDownwards(platform::Physics2D::Gravity())) return;
  platform::DropSpawner* drops = spawner.Get();
  if (!drops) drops = WaterColor::Instance().spawner.Get();
  if (!drops) return;
  const platform::Transform& cup = Owner()->GetTransform();
  // Widened by a drop's collider size, so a drop whose centre has just passed the edge is still
  // pushed off.
  const float reach = rimHalfWidth + drops->ColliderSize();
  for (int place = 0; place < drops->PoolSize(); ++place) {
    platform::LiquidDrop* drop = drops->DropAt(place);
    if (!drop || !drop->IsLive()) continue;
    platform::Rigidbody2D* body = drop->Body();
    if (!body) continue;
    const platform::Vec2 world = body->Position();
    const platform::Vec3 local = cup.InverseTransformPoint({world.x, world.y, 0});
    if (local.y <= rimHeight || std::fabs(local.x) > reach) continue;
    const platform::Vec2 v = body->Velocity();
    if (v.y < -kPouringInSpeed) continue;
    const float side = local.x < 0 ? -1.f : 1.f;
    // Left of centre, v.x = -1.5 gives 1.5 and is left alone; v.x = 0.5 gives -0.5 and becomes
    // -1.2.
    if (side * v.x >= kSpillSpeed) continue;
    body->WakeUp();
    body->Velocity({side * kSpillSpeed, v.y});
  }
}

}  // namespace Scrips::V2
