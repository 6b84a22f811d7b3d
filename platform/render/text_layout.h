#pragma once
// Places the glyphs of a text in a box: line breaking, alignment, rich-text
// colours and bold, and the character index of every glyph so a label can
// reveal its text one character at a time without re-laying it out.
//
// Coordinates are y up, in the box's units; the box is a Rect whose (x, y)
// is its bottom-left corner. Layout is pure CPU work against a FontAtlas and
// needs no graphics device.
#include <string_view>
#include <vector>

#include "platform/core/math_types.h"
#include "platform/render/font_atlas.h"
#include "platform/render/text_style.h"

namespace platform {

struct GlyphQuad {
  Rect quad{};  // where the glyph is drawn (includes the distance-field margin)
  Rect uv{};    // x, y = u0, v0; width, height = u1 - u0, v1 - v0
  Color color{};
  int charIndex = 0;  // position among the text's characters (tags excluded)
};

class TextLayout {
 public:
  TextLayout() = default;
  static TextLayout Build(const FontAtlas& font, std::string_view text, const TextStyle& style, Rect box);
  // Size the text needs: widest line and total height. maxWidth > 0 wraps
  // (with style.wrap) at that width; otherwise lines are unbounded.
  static Vec2 Measure(const FontAtlas& font, std::string_view text, const TextStyle& style, float maxWidth = 0);

  const std::vector<GlyphQuad>& Glyphs() const { return glyphs_; }
  // Characters of the text without tags, spaces and line breaks included.
  int CharacterCount() const { return characterCount_; }
  int LineCount() const { return lineCount_; }
  Vec2 Size() const { return size_; }
  // Bounds of the laid-out text (what a hit test or background uses).
  Rect Bounds() const { return bounds_; }
  // The size used, smaller than the style's when the text was shrunk to fit.
  float FontSize() const { return fontSize_; }

 private:
  std::vector<GlyphQuad> glyphs_;
  int characterCount_ = 0;
  int lineCount_ = 0;
  Vec2 size_;
  Rect bounds_;
  float fontSize_ = 0;
};

}  // namespace platform
