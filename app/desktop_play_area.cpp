#include "app/desktop_play_area.h"

#include <cstdint>

namespace app {

platform::RenderSystem::PixelArea PortraitPlayArea(platform::SurfaceSize drawable) {
  if (drawable.width <= 0 || drawable.height <= 0) return {};
  // Widest play area: 3 wide for 4 tall, in whole pixels.
  const int widest = static_cast<int>(int64_t(drawable.height) * 3 / 4);
  if (drawable.width <= widest || widest <= 0) return {0, 0, drawable.width, drawable.height};
  return {(drawable.width - widest) / 2, 0, widest, drawable.height};
}

}  // namespace app
