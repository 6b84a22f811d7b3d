/*
 * Reads the surface size, and falls back to the reference also when a side is zero, so callers can
 * divide by either one.
 */
#include "shell/screen_size.h"

#include "platform/render/render_system.h"

namespace shell {

platform::Vec2 ScreenPixels() {
  if (auto* render = platform::RenderSystem::Current()) {
    auto size = render->ScreenSize();
    if (size.width > 0 && size.height > 0) return {float(size.width), float(size.height)};
  }
  return {1080, 1920};
}

}  // namespace shell
