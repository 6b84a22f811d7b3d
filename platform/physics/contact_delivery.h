#pragma once
// Internal to the physics library: hands the contacts recorded during a step
// to the components of both objects, after the step, with the world
// unlocked. A contact whose collider (or object) has been destroyed, or is
// about to be, reaches nobody; components are asked again before each call,
// since any callback may destroy or switch off anything.
#include <vector>

#include "platform/core/object.h"
#include "platform/physics/contact_recorder.h"

namespace platform {

class Collider2D;
class Component;

class ContactDelivery {
 public:
  void Deliver(const std::vector<ContactEvent>& events);

 private:
  // The components of the collider's object, and of its body's object if
  // that is another one.
  void Gather(Collider2D& side);
  template <class Call>
  void DeliverTo(const Handle<Collider2D>& self, const Handle<Collider2D>& other, Call&& call);

  std::vector<Handle<Component>> receivers_;
};

}  // namespace platform
