#pragma once
// Keeper of the detached singletons: components with no scene object that
// Singleton<T>::Instance() makes when no live T is registered.
//
// They belong to the running engine: the keeper is a component on a hidden,
// never active object under the engine's prototype holder, so the detached
// instances die with the engine (after every scene object, which may still
// use them while it is torn down) and a new engine never sees the last one's.
// Making one never adds an engine system, so it is safe from any callback,
// including input and SDK reports delivered while the engine walks its
// systems. At most one is kept per class: making a new one frees the
// previous one, which nothing can reach any more.
#include <map>
#include <memory>
#include <typeindex>

#include "platform/core/component.h"

namespace Scrips::GameManagement {

class DetachedInstances final : public platform::Component {
 public:
  template <class T>
  static T& Make() {
    auto made = std::make_unique<T>();
    T& ref = *made;
    Current().Keep(typeid(T), std::move(made));
    return ref;
  }

 private:
  static DetachedInstances& Current();
  void Keep(std::type_index type, std::unique_ptr<platform::Component> instance);

  std::map<std::type_index, std::unique_ptr<platform::Component>> kept_;
};

}  // namespace Scrips::GameManagement
