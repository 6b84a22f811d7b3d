#pragma once
// The home screen's wallpapers: one colourway and pattern each, all with the
// same soft bubbles and sprinkles, so any of them suits the drinks. The
// random background draws one of them each time the home screen is built.
#include "platform/render/image.h"

namespace content::home {

inline constexpr int kWallpapers = 4;
// Pixels per world unit of every wallpaper.
inline constexpr float kWallpaperPpu = 36;

// 0: strawberry milk with candy stripes, 1: matcha with polka dots,
// 2: mango with waves, 3: blueberry with gingham checks. Out of range: 0.
platform::Image PaintWallpaper(int index);

}  // namespace content::home
