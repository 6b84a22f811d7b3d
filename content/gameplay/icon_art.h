#pragma once
// The icons of the drink-making screen: white glyphs for the glossy action
// buttons and badges, coloured pictures for the option tabs and the taps. 128 x 128 pixels unless said otherwise.
#include "platform/core/math_types.h"
#include "platform/render/image.h"

namespace content::gameplay {

platform::Image PaintHomeIcon();
platform::Image PaintSettingsIcon();
platform::Image PaintCheckIcon();
platform::Image PaintTrashIcon();
platform::Image PaintDrinkIcon();
platform::Image PaintPlayIcon();
platform::Image PaintLockIcon();
// Tab k shows panel k: cup, water, candy, pearl, fruit, ice, sticker.
platform::Image PaintTabIcon(int index);
// A glossy drop of the tap's colour, 140 x 140.
platform::Image PaintTapIcon(platform::Color color);

}  // namespace content::gameplay
