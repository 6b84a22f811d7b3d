#pragma once
// The window's size in points (what SDL mouse events use) and in pixels
// (what the renderer and the UI use); they differ on high-density screens.
// A desktop window wider than the game's portrait shape shows the game in a
// play area between bars: pointer positions are then given relative to it.
namespace platform {

struct ScreenMetrics {
  int windowWidth = 1080, windowHeight = 1920;
  int pixelWidth = 1080, pixelHeight = 1920;
  // The play area in pixels from the bottom-left corner; width 0: all of it.
  int areaX = 0, areaY = 0, areaWidth = 0, areaHeight = 0;

  bool HasArea() const { return areaWidth > 0 && areaHeight > 0; }
  // The screen as the game sees it.
  int GameWidth() const { return HasArea() ? areaWidth : pixelWidth; }
  int GameHeight() const { return HasArea() ? areaHeight : pixelHeight; }
};

}  // namespace platform
