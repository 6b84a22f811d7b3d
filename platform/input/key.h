#pragma once
// Keyboard keys by physical position. The values are the USB usage codes that
// SDL scancodes use too, so any SDL_Scancode converts with a plain cast
// (Key(int(SDL_SCANCODE_X))) and the names below are only the ones we use.
#include <cstdint>

namespace platform {

enum class Key : uint16_t {
  Unknown = 0,
  A = 4,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num1 = 30,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  Num0,
  Return = 40,
  Escape = 41,
  Backspace = 42,
  Tab = 43,
  Space = 44,
  F1 = 58,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Right = 79,
  Left = 80,
  Down = 81,
  Up = 82,
};

// One past the largest key code we keep state for.
inline constexpr int kKeyCount = 512;

}  // namespace platform
