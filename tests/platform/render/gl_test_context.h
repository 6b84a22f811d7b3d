#pragma once
// One headless GL ES device per test process, made on first use. Tests that
// draw call FIZZMUG_REQUIRE_GL() in SetUp: on a machine that cannot make an
// offscreen GL ES 3 context they are skipped, or fail where the test command
// requires GL (tests/support/gl_required.h).
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/graphics_device.h"
#include "platform/render/renderer2d.h"
#include "tests/support/gl_required.h"

namespace platform::testing {

struct GlTestContext {
  std::unique_ptr<GraphicsDevice> device;
  std::unique_ptr<Renderer2D> renderer;
};

inline GlTestContext& SharedGl() {
  static GlTestContext context = [] {
    GlTestContext made;
    made.device = GraphicsDevice::Create({.headless = true, .width = 256, .height = 256});
    if (made.device) made.renderer = Renderer2D::Create();
    return made;
  }();
  return context;
}

}  // namespace platform::testing

#define FIZZMUG_REQUIRE_GL() FIZZMUG_SKIP_WITHOUT_GL(::platform::testing::SharedGl().renderer != nullptr)
