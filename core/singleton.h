#pragma once
// Base of the components reached as "the one T": Singleton<T>::Instance().
//
// Rules (core/one_instance.h does the work):
// - The most recently created T is the registered one (its Awake registers
//   it unconditionally); an older one is forgotten, not destroyed.
//   AddInstance() re-registers the caller the same way.
// - When no live T is registered, Instance() makes a detached T (no scene
//   object) and registers it; a T created later in a scene replaces it. Only
//   classes that need no scene object (the template registry, the pool) are
//   fully usable detached.
// - A derived class that overrides Awake calls Singleton<T>::Awake() first.
#include "core/one_instance.h"

namespace Scrips::GameManagement {

template <class T>
class Singleton : public OneInstance<T, InstanceRule::NewestWins, WhenNone::MakesDetached> {
 protected:
  Singleton() = default;
};

}  // namespace Scrips::GameManagement
