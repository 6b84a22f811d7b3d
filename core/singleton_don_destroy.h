#pragma once
// The persistent variant of Singleton<T>: the first T created in a scene
// keeps its object across scene loads, and every later T destroys its own
// scene object on creation. Instance() works as in Singleton<T>, detached T
// included; a detached T does not stop a scene T from taking its place.
//
// A derived class that overrides Awake calls SingletonDonDestroy<T>::Awake()
// first and stops when its object is being destroyed (IsDestroyPending()).
#include <concepts>

#include "core/detached_instances.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Scrips::GameManagement {

template <class T>
class SingletonDonDestroy : public platform::Component {
 public:
  static T& Instance() {
    static_assert(std::derived_from<T, SingletonDonDestroy<T>> && std::default_initializable<T>,
                  "SingletonDonDestroy<T> is the base of T, and T has a default constructor");
    if (T* live = _instance.Get()) return *live;
    T& made = DetachedInstances::Make<T>();
    _instance = &made;
    return made;
  }

  void Awake() override {
    T* registered = _instance.Get();
    if (registered && registered != this && registered->Owner()) {
      platform::GameObject::Destroy(Owner());
      return;
    }
    _instance = static_cast<T*>(this);
    Owner()->DontDestroyOnLoad();
  }

 protected:
  SingletonDonDestroy() = default;

 private:
  static inline platform::Handle<T> _instance;
};

}  // namespace Scrips::GameManagement
