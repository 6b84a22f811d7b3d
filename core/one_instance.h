#pragma once
// The one way a component is reached as "the one T": the slot that holds the
// registered T, T::Instance(), and the creation step that decides which T is
// registered. T derives from OneInstance<T, rule, whenNone>.
//
// Rules:
// - The slot belongs to the running engine (core/run_state.h): another
//   engine, before, after or nested, has its own. It is a Handle, so a
//   destroyed T reads as none once it is freed; nothing clears it by hand.
// - The creation step (Awake) follows the rule:
//     NewestWins     the new T is registered; an older one is forgotten, not
//                    destroyed (Singleton<T>).
//     FirstWins      the registered T stays; a later one lives on
//                    unregistered.
//     FirstStays     the registered T stays; a later one destroys its own
//                    scene object.
//     FirstSurvives  as FirstStays, and the registered T's scene object
//                    survives scene loads (SingletonDonDestroy<T>).
//   A detached T (no scene object) never keeps a scene T out.
// - Instance() follows whenNone when no live T is registered:
//     ReadsEmpty     T* Instance() returns nullptr and never makes one.
//     MakesDetached  T& Instance() makes a detached T (no scene object, kept by
//                    the run) and registers it; a T created later in a scene
//                    replaces it.
//     OwnInstance    T writes its own Instance() on RegisteredInstance() and
//                    RegisterInstance().
// - A T that overrides Awake starts with `if (!ClaimInstance()) return;`
//   when the rest of its creation belongs to the registered one only, or
//   with ClaimInstance(); otherwise.
#include <concepts>
#include <memory>

#include "core/run_state.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Scrips::GameManagement {

enum class InstanceRule { NewestWins, FirstWins, FirstStays, FirstSurvives };
enum class WhenNone { ReadsEmpty, MakesDetached, OwnInstance };

template <class T, InstanceRule rule, WhenNone whenNone = WhenNone::ReadsEmpty>
class OneInstance : public platform::Component {
 public:
  static T* Instance() requires(whenNone == WhenNone::ReadsEmpty) { return RegisteredInstance(); }

  static T& Instance() requires(whenNone == WhenNone::MakesDetached) {
    static_assert(std::default_initializable<T>, "a detached T needs a default constructor");
    if (T* live = RegisteredInstance()) return *live;
    // At most one detached T is kept: one made earlier is no longer
    // registered, so nothing reaches it any more.
    Slot& slot = RunState::Get<Slot>();
    slot.detached = std::make_unique<T>();
    slot.registered = slot.detached.get();
    return *slot.detached;
  }

  // Registers the caller whatever is registered now.
  void AddInstance() requires(rule == InstanceRule::NewestWins) { RegisterInstance(static_cast<T*>(this)); }

  void Awake() override { ClaimInstance(); }

 protected:
  OneInstance() { static_assert(std::derived_from<T, OneInstance>, "OneInstance<T, ...> is the base of T"); }

  // The creation step of the rule; true when this T is the registered one.
  bool ClaimInstance() {
    T* self = static_cast<T*>(this);
    if constexpr (rule == InstanceRule::NewestWins) {
      RegisterInstance(self);
      return true;
    } else {
      T* registered = RegisteredInstance();
      if (registered && registered != self && registered->Owner()) {
        if constexpr (rule != InstanceRule::FirstWins) platform::GameObject::Destroy(Owner());
        return false;
      }
      RegisterInstance(self);
      if constexpr (rule == InstanceRule::FirstSurvives)
        if (Owner()) Owner()->DontDestroyOnLoad();
      return true;
    }
  }

  static T* RegisteredInstance() {
    const Slot* slot = RunState::Find<Slot>();
    return slot ? slot->registered.Get() : nullptr;
  }
  static void RegisterInstance(T* instance) { RunState::Get<Slot>().registered = instance; }

 private:
  struct Slot {
    platform::Handle<T> registered;
    std::unique_ptr<T> detached;  // no scene object; dies with the run
  };
};

}  // namespace Scrips::GameManagement
