#pragma once
// Keeps exactly one copy of its scene object alive across scene loads: the
// first one created stays, every later copy destroys its own object when it
// is created.
#include "platform/core/component.h"

class DontDestroyObject : public platform::Component {
 public:
  // The surviving copy, or nullptr when none is alive.
  static DontDestroyObject* Instance() { return s_instance.Get(); }

  void Awake() override;

 private:
  static inline platform::Handle<DontDestroyObject> s_instance;
};
