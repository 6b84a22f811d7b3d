#pragma once
// The praise graphics that pop up when the drink reaches its fill line:
// bold candy-coloured words with a white and a dark outline and sparkles.
#include "content/gameplay/catalogue.h"
#include "platform/render/image.h"

namespace content::gameplay {

inline constexpr int kPraiseWidth = 512;
inline constexpr int kPraiseHeight = 200;
inline constexpr float kPraisePixelsPerUnit = 240;

// Without the bold font file the words are left out (logged) and only the
// sparkles are drawn.
platform::Image PaintPraise(const PraiseDef& praise);

}  // namespace content::gameplay
