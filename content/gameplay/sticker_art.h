#pragma once
// Pictures of the eight stickers: cute die-cut stickers with a white border.
#include <string>

#include "platform/render/image.h"

namespace content::gameplay {

inline constexpr int kStickerPicture = 160;  // pixels square
// World units across before the cup's sticker place scales it (about 0.4 on the cup).
inline constexpr float kStickerWorldSize = 1.05f;

// An unknown name gives a plain round sticker.
platform::Image PaintSticker(const std::string& name);

}  // namespace content::gameplay
