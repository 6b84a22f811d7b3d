#pragma once
// A laid-out text for Renderer2D::Draw. The layout's box space is placed in
// the world by `transform`. The layout and font are borrowed until End().
#include <cstdint>

#include "platform/core/math_types.h"
#include "platform/render/affine2.h"
#include "platform/render/quad_draw.h"

namespace platform {

class FontAtlas;
class TextLayout;

struct TextDraw {
  const FontAtlas* font = nullptr;
  const TextLayout* layout = nullptr;
  Affine2 transform{};
  // Multiplies every glyph's colour (fades).
  Color tint = Color::White();
  // Characters shown, counted as TextLayout::CharacterCount does; < 0 all.
  int visibleCharacters = -1;
  // Outline around the glyphs, width 0..1 of the font's distance range.
  Color outlineColor = Color::Black();
  float outlineWidth = 0;
  int64_t sortKey = 0;
  BlendMode blend = BlendMode::Alpha;
};

}  // namespace platform
