/*
 * Turns key events into held state plus per-frame edges; BeginFrame must come before the frame's
 * Apply calls.
 */
#include "platform/input/keyboard_state.h"

namespace platform {

void KeyboardState::BeginFrame() {
  pressed_.reset();
  released_.reset();
}

void KeyboardState::Apply(Key key, bool down) {
  if (!Valid(key)) return;
  const size_t i = Index(key);
  if (down) {
    if (!held_[i]) pressed_[i] = true;  // auto-repeat is not a new press
    held_[i] = true;
  } else if (held_[i]) {
    held_[i] = false;
    released_[i] = true;
  }
}

void KeyboardState::ReleaseAll() {
  // Merged in, so releases already seen this frame survive.
  released_ |= held_;
  held_.reset();
}

}  // namespace platform
