/*
 * Replays recorded contact events to the components on both sides, side a first and then side b,
 * in the order of the list. For one side the receivers are gathered as handles into a member list,
 * then called one by one with fresh checks in between. That list is reused for each side, so a
 * callback must not start another delivery on the same object.
 */
#include "platform/physics/contact_delivery.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/rigidbody2d.h"

namespace platform {
namespace {

// An object waiting to be destroyed counts as gone already, even while its handle still resolves.
bool Alive(const Handle<Collider2D>& h) {
  const Collider2D* c = h.Get();
  return c && c->Owner() && !c->Owner()->IsDestroyPending();
}

// The contact as one side sees it: the other collider, and the normal
// pointing from the other towards this side.
Collision2D SeenFrom(const ContactEvent& e, Collider2D& self, Collider2D& other, bool selfIsA) {
  Collision2D out;
  out.collider = &other;
  out.otherCollider = &self;
  out.rigidbody = other.AttachedRigidbody();
  out.gameObject = other.Owner();
  // Recorded as b relative to a, so it fits when self is a; for side b, (3, 0) turns into (-3, 0).
  out.relativeVelocity = selfIsA ? e.relativeVelocity : e.relativeVelocity * -1.f;
  out.contactCount = std::min(e.pointCount, 2);
  // The recorded normal runs from a to b: side a gets (0, 1) as (0, -1), side b gets it unchanged.
  const Vec2 normal = selfIsA ? e.normal * -1.f : e.normal;
  for (int i = 0; i < out.contactCount; ++i) out.contacts[i] = {e.points[i], normal};
  return out;
}

}  // namespace

void ContactDelivery::Gather(Collider2D& side) {
  receivers_.clear();
  auto add = [&](GameObject* o) {
    if (!o || o->IsDestroyPending() || !o->ActiveInHierarchy()) return;
    for (auto& c : o->Components()) receivers_.emplace_back(c.get());
  };
  add(side.Owner());
  const Rigidbody2D* body = side.AttachedRigidbody();
  // A collider on a child object also reports to its body's object; the comparison keeps one
  // object's components from being called twice.
  if (body && body->Owner() != side.Owner()) add(body->Owner());
}

template <class Call>
void ContactDelivery::DeliverTo(const Handle<Collider2D>& self, const Handle<Collider2D>& other, Call&& call) {
  if (!Alive(self) || !Alive(other)) return;
  Gather(*self.Get());
  for (auto& h : receivers_) {
    Component* c = h.Get();
    // Tested for each receiver, since the call before it may have destroyed either collider or
    // switched this component off.
    if (!c || !c->IsAwake() || !c->IsActiveAndEnabled() || !Alive(self) || !Alive(other)) continue;
    call(*c, *self.Get(), *other.Get());
  }
}

void ContactDelivery::Deliver(const std::vector<ContactEvent>& events) {
  for (const ContactEvent& e : events) {
    switch (e.kind) {
      case ContactEvent::Kind::TriggerEnter: {
        auto enter = [](Component& c, Collider2D&, Collider2D& other) { c.OnTriggerEnter2D(other); };
        DeliverTo(e.a, e.b, enter);
        DeliverTo(e.b, e.a, enter);
        break;
      }
      case ContactEvent::Kind::TriggerExit: {
        auto exit = [](Component& c, Collider2D&, Collider2D& other) { c.OnTriggerExit2D(other); };
        DeliverTo(e.a, e.b, exit);
        DeliverTo(e.b, e.a, exit);
        break;
      }
      case ContactEvent::Kind::CollisionEnter:
        DeliverTo(e.a, e.b, [&e](Component& c, Collider2D& self, Collider2D& other) {
          c.OnCollisionEnter2D(SeenFrom(e, self, other, true));
        });
        DeliverTo(e.b, e.a, [&e](Component& c, Collider2D& self, Collider2D& other) {
          c.OnCollisionEnter2D(SeenFrom(e, self, other, false));
        });
        break;
    }
  }
}

}  // namespace platform
