#pragma once
// Base of the components reached as "the one T": Singleton<T>::Instance().
//
// Rules:
// - The most recently created T is the registered one (its Awake registers
//   it unconditionally); an older one is forgotten, not destroyed.
//   AddInstance() re-registers the caller the same way.
// - When no live T is registered, Instance() makes a detached T (no scene
//   object) and registers it; a T created later in a scene replaces it. Only
//   classes that need no scene object (the template registry, the pool) are
//   fully usable detached.
// - A derived class that overrides Awake calls Singleton<T>::Awake() first.
#include <concepts>

#include "core/detached_instances.h"
#include "platform/core/component.h"

namespace Scrips::GameManagement {

template <class T>
class Singleton : public platform::Component {
 public:
  static T& Instance() {
    static_assert(std::derived_from<T, Singleton<T>> && std::default_initializable<T>,
                  "Singleton<T> is the base of T, and T has a default constructor");
    if (T* live = _instance.Get()) return *live;
    T& made = DetachedInstances::Make<T>();
    _instance = &made;
    return made;
  }

  void AddInstance() { _instance = static_cast<T*>(this); }

  void Awake() override { AddInstance(); }

 protected:
  Singleton() = default;

 private:
  static inline platform::Handle<T> _instance;
};

}  // namespace Scrips::GameManagement
