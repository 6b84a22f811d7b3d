/*
 * Turns Box2D's contact callbacks into ContactEvent records kept in a list for later delivery, and
 * answers its filter question from the layer matrix.
 */
#include "platform/physics/contact_recorder.h"

#include "platform/physics/box2d_math.h"
#include "platform/physics/collider2d.h"

namespace platform {

bool ContactRecorder::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  const Collider2D* a = ColliderOf(fixtureA);
  const Collider2D* b = ColliderOf(fixtureB);
  // A fixture without a collider touches nothing.
  if (!a || !b) return false;
  return matrix_.Collides(a->PhysicsLayer(), b->PhysicsLayer());
}

void ContactRecorder::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  ContactEvent e;
  e.a = ColliderOf(fa);
  e.b = ColliderOf(fb);
  // One sensor is enough to make the pair a trigger, and no contact points are recorded for it.
  if (fa->IsSensor() || fb->IsSensor()) {
    e.kind = ContactEvent::Kind::TriggerEnter;
    events_.push_back(e);
    return;
  }
  e.kind = ContactEvent::Kind::CollisionEnter;
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  e.pointCount = contact->GetManifold()->pointCount;
  e.normal = b2::DirectionFromB2(manifold.normal);
  b2Vec2 sum(0, 0);
  for (int i = 0; i < e.pointCount && i < 2; ++i) {
    e.points[i] = b2::FromB2(manifold.points[i]);
    sum += manifold.points[i];
  }
  // The velocity is taken at the mean contact point, so spin counts too: points (0, 0) and (2, 0)
  // give (1, 0). Without points, the position of a's body stands in.
  const b2Vec2 at = e.pointCount > 0 ? (1.f / static_cast<float>(e.pointCount)) * sum : fa->GetBody()->GetPosition();
  e.relativeVelocity = b2::FromB2(fb->GetBody()->GetLinearVelocityFromWorldPoint(at) -
                                  fa->GetBody()->GetLinearVelocityFromWorldPoint(at));
  events_.push_back(e);
}

void ContactRecorder::EndContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  // Only trigger pairs report an end; there is no event for the end of a collision.
  if (!fa->IsSensor() && !fb->IsSensor()) return;
  ContactEvent e;
  e.kind = ContactEvent::Kind::TriggerExit;
  e.a = ColliderOf(fa);
  e.b = ColliderOf(fb);
  events_.push_back(e);
}

}  // namespace platform
