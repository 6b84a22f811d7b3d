#pragma once
// One pointer press, move or release as the UI delivers it to components.
//
// Positions are screen pixels with the origin at the bottom-left corner and
// y up, the renderer's convention; the input layer converts window
// coordinates before calling UiEventSystem.
#include "platform/core/math_types.h"

namespace platform {

struct PointerEvent {
  int pointerId = 0;
  Vec2 position;
  // Where the press began.
  Vec2 pressPosition;
  // Movement since the previous event of this pointer.
  Vec2 delta;
  // Recent speed in pixels per second (real time), for flings and swipes.
  Vec2 velocity;
  // A drag handler has taken this press over; it will not become a click.
  bool dragging = false;
};

}  // namespace platform
