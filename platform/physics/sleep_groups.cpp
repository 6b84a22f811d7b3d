/*
 * Runs in two stages: a pass over the bodies updates each one's rest time, then a union-find over
 * the world's contacts joins touching bodies and finds the shortest rest time in each group. That
 * minimum decides for the whole group, so one restless body keeps its neighbours awake. Both
 * stages share indices: a body's registryIndex_ must be its position in `bodies`.
 */
#include "platform/physics/sleep_groups.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <box2d/box2d.h>

#include "platform/physics/box2d_math.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/rigidbody2d.h"

namespace platform {

void SleepGroups::Update(const std::vector<Rigidbody2D*>& bodies, b2World& world, const PhysicsSettings& settings,
                         float step) {
  const float linear = settings.sleepLinearTolerance;
  // Written as a negation so that a NaN tolerance also turns grouping off, like zero or a negative
  // one.
  if (!(linear > 0)) return;
  const float linear2 = b2::LengthToB2(linear) * b2::LengthToB2(linear);
  const float angular = b2::ToRadians(settings.sleepAngularTolerance);
  const float timeToSleep = settings.timeToSleep;
  const float asleep = std::numeric_limits<float>::infinity();
  bool anyRested = false;
  for (Rigidbody2D* rb : bodies) {
    b2Body* body = rb->body_;
    if (!body || rb->type_ == BodyType::Static) continue;
    if (!body->IsAwake()) {
      rb->restTime_ = asleep;  // counts as still for the group it touches
      continue;
    }
    if (!body->IsSleepingAllowed() || body->GetLinearVelocity().LengthSquared() > linear2 ||
        std::fabs(body->GetAngularVelocity()) > angular) {
      rb->restTime_ = 0;
      continue;
    }
    // A body woken since the last update still holds infinity, and adding to that would never
    // leave it, so its count restarts at one step.
    rb->restTime_ = (rb->restTime_ == asleep ? 0 : rb->restTime_) + step;
    anyRested = anyRested || rb->restTime_ >= timeToSleep;
  }
  if (!anyRested) return;

  std::vector<uint32_t>& parent = parent_;
  parent.resize(bodies.size());
  for (uint32_t i = 0; i < parent.size(); ++i) parent[i] = i;
  auto find = [&](uint32_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  };
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching() || !c->IsEnabled() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
    b2Body* a = c->GetFixtureA()->GetBody();
    b2Body* b = c->GetFixtureB()->GetBody();
    // Joining through a shared floor would let one moving body keep every pile on it awake.
    if (a->GetType() == b2_staticBody || b->GetType() == b2_staticBody) continue;
    auto* ra = reinterpret_cast<Rigidbody2D*>(a->GetUserData().pointer);
    auto* rbb = reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer);
    if (!ra || !rbb || ra->registryIndex_ >= parent.size() || rbb->registryIndex_ >= parent.size()) continue;
    const uint32_t x = find(static_cast<uint32_t>(ra->registryIndex_)),
                   y = find(static_cast<uint32_t>(rbb->registryIndex_));
    if (x != y) parent[x] = y;
  }
  std::vector<float>& least = least_;
  // Infinity is neutral for the minimum: rest times of 0.6, infinity and 0.2 give 0.2, too short
  // if timeToSleep is 0.5.
  least.assign(parent.size(), asleep);
  for (uint32_t i = 0; i < parent.size(); ++i) {
    const Rigidbody2D* rb = bodies[i];
    if (!rb->body_ || rb->type_ == BodyType::Static) continue;
    const uint32_t root = find(i);
    least[root] = std::min(least[root], rb->restTime_);
  }
  for (uint32_t i = 0; i < parent.size(); ++i) {
    Rigidbody2D* rb = bodies[i];
    if (!rb->body_ || rb->type_ == BodyType::Static || !rb->body_->IsAwake()) continue;
    const float rest = least[find(i)];
    if (rest >= timeToSleep && rest != asleep) {
      rb->body_->SetAwake(false);
      rb->restTime_ = asleep;
    }
  }
}

}  // namespace platform
