#pragma once
// The persistent variant of Singleton<T>: the first T created in a scene
// keeps its object across scene loads, and every later T destroys its own
// scene object on creation. Instance() works as in Singleton<T>, detached T
// included; a detached T does not stop a scene T from taking its place.
//
// A derived class that overrides Awake starts with
// `if (!ClaimInstance()) return;` (core/one_instance.h does the work).
#include "core/one_instance.h"

namespace Scrips::GameManagement {

template <class T>
class SingletonDonDestroy : public OneInstance<T, InstanceRule::FirstSurvives, WhenNone::MakesDetached> {
 protected:
  SingletonDonDestroy() = default;
};

}  // namespace Scrips::GameManagement
