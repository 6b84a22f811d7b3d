#pragma once
// The desktop window resizes freely; the game keeps its portrait shape.
// A window wider than 3:4 (the squattest screen the game lays out for, a
// tablet's) shows the game in a centred 3:4 play area the window's full
// height, with black bars beside it; a narrower window is all play area.
#include "platform/render/graphics_device.h"
#include "platform/render/render_system.h"

namespace app {

platform::RenderSystem::PixelArea PortraitPlayArea(platform::SurfaceSize drawable);

}  // namespace app
