/*
 * Turns a marked-up string into glyph quads placed in a y-up box. Build parses the text into a
 * flat character list, settles the font size by trial line breaking, breaks once more at that
 * size, then walks the lines from the top down with a pen. Every width comes from Setter::Advance,
 * so breaking, alignment and placement agree on where a character ends. Measure takes the same
 * path without shrinking or placing anything.
 */
#include "platform/render/text_layout.h"

#include <algorithm>

#include "platform/render/rich_text.h"

namespace platform {
namespace {

// Indexes into the parsed character list. Trailing spaces may still lie inside the range although
// width leaves them out, and the newline or space a line was broken at belongs to no line.
struct Line {
  size_t begin = 0, end = 0;  // character range, end exclusive
  float width = 0;            // trailing spaces not counted
};

bool IsSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0xA0; }

// Measures and breaks one character list at one font size. It keeps references to the font and the
// list, so both must outlive it.
class Setter {
 public:
  Setter(const FontAtlas& font, const std::vector<RichChar>& chars, float fontSize)
      : font_(font), chars_(chars), scale_(fontSize / font.BakeSize()) {}

  // Includes kerning against the previous character, but only within one style. Line breaks count
  // as zero, and so does '\r', so CRLF text measures like LF text.
  float Advance(size_t i) const {
    const char32_t cp = chars_[i].codepoint;
    if (cp == '\n' || cp == '\r') return 0;
    const FontStyle style = Style(i);
    const char32_t shown = cp == '\t' ? U' ' : cp;
    float advance = font_.Find(shown, style).advance;
    if (i > 0 && Style(i - 1) == style) advance += font_.Kerning(chars_[i - 1].codepoint, shown, style);
    return advance * scale_;
  }
  FontStyle Style(size_t i) const { return chars_[i].bold ? FontStyle::Bold : FontStyle::Regular; }

  float Width(size_t begin, size_t end) const {
    while (end > begin && IsSpace(chars_[end - 1].codepoint)) --end;
    float width = 0;
    for (size_t i = begin; i < end; ++i) width += Advance(i);
    return width;
  }

  // Greedy breaking; maxWidth <= 0 leaves only the explicit newlines. At least one line is
  // returned, even for empty text, and BlockHeight relies on that.
  std::vector<Line> Break(float maxWidth) const {
    std::vector<Line> lines;
    size_t begin = 0;
    size_t lastSpace = SIZE_MAX;
    float pen = 0;
    for (size_t i = 0; i < chars_.size(); ++i) {
      const char32_t cp = chars_[i].codepoint;
      if (cp == '\n') {
        lines.push_back({begin, i, Width(begin, i)});
        begin = i + 1;
        lastSpace = SIZE_MAX;
        pen = 0;
        continue;
      }
      const float advance = Advance(i);
      // Spaces may hang past the edge, and i > begin keeps one character on a line however narrow
      // the box. With advances of 1 and maxWidth 5, "aaa bbb" overflows at the second b (5 + 1 >
      // 5), giving "aaa" and "bbb".
      if (maxWidth > 0 && !IsSpace(cp) && i > begin && pen + advance > maxWidth) {
        // A space that opens the line is no break point, since breaking there would yield an empty
        // line; the word is split before i instead.
        if (lastSpace != SIZE_MAX && lastSpace > begin) {
          lines.push_back({begin, lastSpace, Width(begin, lastSpace)});
          begin = lastSpace + 1;
        } else {
          lines.push_back({begin, i, Width(begin, i)});
          begin = i;
        }
        lastSpace = SIZE_MAX;
        pen = 0;
        // The part of the word carried to the new line has to be measured again; after a split
        // inside a word there is nothing to carry.
        for (size_t k = begin; k < i; ++k) pen += Advance(k);
      }
      if (IsSpace(cp)) lastSpace = i;
      pen += Advance(i);
    }
    lines.push_back({begin, chars_.size(), Width(begin, chars_.size())});
    return lines;
  }

  float LineHeight(float spacing) const {
    return (font_.Ascent() - font_.Descent() + font_.LineGap()) * scale_ * spacing;
  }
  float BlockHeight(size_t lineCount, float spacing) const {
    return static_cast<float>(lineCount - 1) * LineHeight(spacing) + (font_.Ascent() - font_.Descent()) * scale_;
  }
  float Scale() const { return scale_; }

 private:
  const FontAtlas& font_;
  const std::vector<RichChar>& chars_;
  float scale_;
};

float MaxWidth(const std::vector<Line>& lines) {
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  return width;
}

bool Fits(const FontAtlas& font, const std::vector<RichChar>& chars, const TextStyle& style, Rect box, float size) {
  Setter setter(font, chars, size);
  const auto lines = setter.Break(style.wrap ? box.width : 0);
  return MaxWidth(lines) <= box.width + 1e-4f &&
         setter.BlockHeight(lines.size(), style.lineSpacing) <= box.height + 1e-4f;
}

// Largest size in [minimum, wanted] at which the text fits, to a 1% step.
float ShrinkToFit(const FontAtlas& font, const std::vector<RichChar>& chars, const TextStyle& style, Rect box) {
  const float wanted = style.fontSize;
  if (style.minFontSize <= 0 || style.minFontSize >= wanted || Fits(font, chars, style, box, wanted)) return wanted;
  float low = style.minFontSize, high = wanted;
  // Even the smallest size overflows: use it anyway and let the text spill out of the box.
  if (!Fits(font, chars, style, box, low)) return low;
  // From here low fits and high does not, so returning low is right whenever the loop stops. Going
  // from 36 down to 18, the gap halves six times to 0.28, below the 0.36 step.
  while (high - low > wanted * 0.01f) {
    const float mid = 0.5f * (low + high);
    (Fits(font, chars, style, box, mid) ? low : high) = mid;
  }
  return low;
}

}  // namespace

TextLayout TextLayout::Build(const FontAtlas& font, std::string_view text, const TextStyle& style, Rect box) {
  TextLayout layout;
  const std::vector<RichChar> chars = ParseRichText(text, style.richText, style.color, style.bold);
  layout.characterCount_ = static_cast<int>(chars.size());
  layout.fontSize_ = ShrinkToFit(font, chars, style, box);
  // A size of zero or less yields no lines or glyphs, but the character count stays filled in.
  if (layout.fontSize_ <= 0) return layout;

  const Setter setter(font, chars, layout.fontSize_);
  const std::vector<Line> lines = setter.Break(style.wrap ? box.width : 0);
  layout.lineCount_ = static_cast<int>(lines.size());
  const float blockHeight = setter.BlockHeight(lines.size(), style.lineSpacing);
  const float lineHeight = setter.LineHeight(style.lineSpacing);
  const float scale = setter.Scale();
  layout.size_ = {MaxWidth(lines), blockHeight};

  float blockTop = box.y + box.height;
  // Box height 100 at y 0 with a block of 40 puts the top at 70 and the bottom at 30. A block
  // taller than the box sticks out equally at both ends.
  if (style.vertical == VerticalAlign::Middle) blockTop = box.y + 0.5f * (box.height + blockHeight);
  if (style.vertical == VerticalAlign::Bottom) blockTop = box.y + blockHeight;
  // Start at the opposite edges so that the lines' own extents pull them into place.
  float left = box.x + box.width, right = box.x;

  layout.glyphs_.reserve(chars.size());
  for (size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    const float baseline = blockTop - font.Ascent() * scale - static_cast<float>(l) * lineHeight;
    float pen = box.x;
    if (style.horizontal == HorizontalAlign::Center) pen = box.x + 0.5f * (box.width - line.width);
    if (style.horizontal == HorizontalAlign::Right) pen = box.x + box.width - line.width;
    left = std::min(left, pen);
    right = std::max(right, pen + line.width);
    for (size_t i = line.begin; i < line.end; ++i) {
      const float advance = setter.Advance(i);
      const Glyph& glyph = font.Find(chars[i].codepoint, setter.Style(i));
      // Kerning is part of the advance; the glyph sits after it.
      const float kern = advance - glyph.advance * scale;
      // Skipped characters still move the pen and use up an index, so there can be fewer quads
      // than characters and charIndex may have gaps.
      if (glyph.visible && !IsSpace(chars[i].codepoint) && chars[i].codepoint != '\r') {
        GlyphQuad quad;
        quad.quad = {pen + kern + glyph.left * scale, baseline + glyph.bottom * scale,
                     (glyph.right - glyph.left) * scale, (glyph.top - glyph.bottom) * scale};
        quad.uv = {glyph.u0, glyph.v0, glyph.u1 - glyph.u0, glyph.v1 - glyph.v0};
        quad.color = chars[i].color;
        quad.charIndex = static_cast<int>(i);
        layout.glyphs_.push_back(quad);
      }
      pen += advance;
    }
  }
  if (right < left) left = right = box.x;
  // Built from advances and line metrics, not from the quads, which can reach outside it.
  layout.bounds_ = {left, blockTop - blockHeight, right - left, blockHeight};
  return layout;
}

Vec2 TextLayout::Measure(const FontAtlas& font, std::string_view text, const TextStyle& style, float maxWidth) {
  const std::vector<RichChar> chars = ParseRichText(text, style.richText, style.color, style.bold);
  const Setter setter(font, chars, style.fontSize);
  const auto lines = setter.Break(style.wrap ? maxWidth : 0);
  return {MaxWidth(lines), setter.BlockHeight(lines.size(), style.lineSpacing)};
}

}  // namespace platform
