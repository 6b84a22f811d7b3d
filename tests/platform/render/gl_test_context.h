#pragma once
// One headless GL ES device per test process, made on first use. Tests that
// draw call RequireGl() in SetUp and are skipped with a clear message on a
// machine that cannot make an offscreen GL ES 3 context.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cstring>
#include <memory>

#include "platform/render/graphics_device.h"
#include "platform/render/renderer2d.h"

namespace platform::testing {

// Mesa's driver keeps a few allocations for the life of the process and is
// unloaded when the device closes, after which the leak checker cannot tell
// whose they were. Pinning the loaded driver libraries keeps their names in
// leak reports so gl_leaks.supp can silence them; our own leaks still show.
inline void PinGraphicsDrivers() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const char* path = info->dlpi_name;
        if (path && (std::strstr(path, "dri") || std::strstr(path, "mesa") || std::strstr(path, "LLVM") ||
                     std::strstr(path, "gallium") || std::strstr(path, "EGL")))
          dlopen(path, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);  // only raises the pin; never loads
        return 0;
      },
      nullptr);
}

struct GlTestContext {
  std::unique_ptr<GraphicsDevice> device;
  std::unique_ptr<Renderer2D> renderer;
};

inline GlTestContext& SharedGl() {
  static GlTestContext context = [] {
    GlTestContext made;
    made.device = GraphicsDevice::Create({.headless = true, .width = 256, .height = 256});
    if (made.device) made.renderer = Renderer2D::Create();
    if (made.device) PinGraphicsDrivers();
    return made;
  }();
  return context;
}

}  // namespace platform::testing

#define FIZZMUG_REQUIRE_GL()                                                                             \
  do {                                                                                                   \
    if (!::platform::testing::SharedGl().renderer)                                                       \
      GTEST_SKIP() << "no OpenGL ES 3 context: SDL's offscreen (EGL) driver is not available here";     \
  } while (0)
