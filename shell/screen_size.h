#pragma once
// The screen size in pixels as the screen-fitting components read it: the
// render system's surface, or the 1080 x 1920 reference without one.
#include "platform/core/math_types.h"

namespace shell {
platform::Vec2 ScreenPixels();
}
