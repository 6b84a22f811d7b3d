#pragma once
// For the tests that play a scene and look at the pictures it draws: a
// headless phone-sized renderer, and where the pictures go.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/engine.h"
#include "platform/render/render_system.h"

namespace test_support {

// A headless 540 x 960 renderer on `engine`; it may be unable to draw (see
// gl_required.h for what a test does then).
inline platform::RenderSystem& InstallPhoneRenderer(platform::Engine& engine) {
  platform::RenderSettings render;
  render.device.headless = true;
  render.device.width = 540;
  render.device.height = 960;
  return platform::RenderSystem::Install(engine, render);
}

// FIZZMUG_SCREENSHOT_DIR when set (to look at the pictures), else `name`
// under the test temp directory; made if missing.
inline std::filesystem::path PictureFolder(const std::string& name) {
  const char* chosen = std::getenv("FIZZMUG_SCREENSHOT_DIR");
  std::filesystem::path folder = chosen ? chosen : std::filesystem::path(::testing::TempDir()) / name;
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace test_support
