#pragma once
// Which keys are held, and which went down or up in the current frame.
// A press and release between two frames reads as both down and up that
// frame, and not held.
#include <bitset>

#include "platform/input/key.h"

namespace platform {

class KeyboardState {
 public:
  // Forgets this frame's edges; held keys stay held.
  void BeginFrame();
  void Apply(Key key, bool down);

  bool Held(Key key) const { return Valid(key) && held_[Index(key)]; }
  bool Pressed(Key key) const { return Valid(key) && pressed_[Index(key)]; }
  bool Released(Key key) const { return Valid(key) && released_[Index(key)]; }
  // Lets go of every key (the app went to the background).
  void ReleaseAll();

 private:
  static bool Valid(Key key) { return static_cast<int>(key) > 0 && static_cast<int>(key) < kKeyCount; }
  static size_t Index(Key key) { return static_cast<size_t>(key); }

  std::bitset<kKeyCount> held_, pressed_, released_;
};

}  // namespace platform
