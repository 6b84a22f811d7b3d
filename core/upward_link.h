#pragma once
// How a lower layer reaches a component of a higher one without naming it
// (the build allows includes downwards only; docs/ARCHITECTURE.md). The lower
// layer declares an interface deriving from UpwardLink<Interface>; a
// component of the higher layer implements it and calls Provide(*this, *this)
// when it becomes the one to use (usually in its Awake).
//
// Rules:
// - Live() is the last provider while its component is alive, else nullptr:
//   the lower layer always has a way on without it.
// - A provider is reached through a Handle to its component, so a destroyed
//   one reads as absent, never as a dangling pointer.
// - The link belongs to the running engine (core/run_state.h): another
//   engine never sees this one's provider.
#include "core/run_state.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace Scrips::GameManagement {

template <class Interface>
class UpwardLink {
 public:
  static Interface* Live() {
    const Slot* slot = RunState::Find<Slot>();
    return slot && slot->owner.Get() ? slot->provider : nullptr;
  }

 protected:
  UpwardLink() = default;
  ~UpwardLink() = default;

  static void Provide(platform::Component& owner, Interface& provider) {
    Slot& slot = RunState::Get<Slot>();
    slot.owner = &owner;
    slot.provider = &provider;
  }

 private:
  struct Slot {
    platform::Handle<platform::Component> owner;
    Interface* provider = nullptr;
  };
};

}  // namespace Scrips::GameManagement
