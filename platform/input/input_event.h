#pragma once
// What the input service is fed: translated SDL events, or injected by tests
// and scripts. Pointer positions are screen pixels with the origin at the
// bottom-left corner (y grows upwards), as camera conversions expect them.
#include <variant>

#include "platform/core/math_types.h"
#include "platform/input/key.h"

namespace platform {

struct KeyInput {
  Key key = Key::Unknown;
  bool down = false;
};

enum class PointerPhase { Down, Move, Up };

// A touch, or the mouse's left button acting as one. The mouse is pointer 0,
// fingers are 1, 2, ... in the order they touch.
struct PointerInput {
  PointerPhase phase = PointerPhase::Down;
  int id = 0;
  Vec2 position;
};

// The desktop's right-button drag that tips the virtual phone; `delta` is the
// motion in window points since the last sample.
struct TiltDragInput {
  PointerPhase phase = PointerPhase::Down;
  Vec2 delta;
};

// A reading of the device accelerometer, already in g (upright at rest: 0, -1, 0).
struct AccelerometerInput {
  Vec3 acceleration;
};

enum class AppEventKind { Quit, EnterBackground, EnterForeground };

struct AppInput {
  AppEventKind kind = AppEventKind::Quit;
};

using InputEvent = std::variant<KeyInput, PointerInput, TiltDragInput, AccelerometerInput, AppInput>;

}  // namespace platform
