#pragma once
// The window's size in points (what SDL mouse events use) and in pixels
// (what the renderer and the UI use); they differ on high-density screens.
namespace platform {

struct ScreenMetrics {
  int windowWidth = 1080, windowHeight = 1920;
  int pixelWidth = 1080, pixelHeight = 1920;
};

}  // namespace platform
