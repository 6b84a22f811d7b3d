/*
 * Paints a praise word as layered outlines around letters taken from the bold font. The letters
 * are first drawn as plain coverage, then turned into a distance field, so each outline is the
 * same shape grown by some pixels. Sparkles go in before the words and lie under them; if no
 * coverage comes back, they are the whole picture.
 */
#include "content/gameplay/praise_art.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <stb/stb_truetype.h>

#include "content/gameplay/shape_painter.h"
#include "platform/log/log.h"
#include "platform/render/distance_field.h"
#include "platform/render/font_atlas.h"

namespace content::gameplay {

namespace {

using platform::Color;
using P = ShapePainter;

// How far, in pixels, the field can tell distances apart. It has to stay above the widest outline,
// 12 plus its soft edge, or that outline would flood the picture.
constexpr float kSpread = 16;

std::vector<unsigned char> ReadFont() {
  const std::string path = platform::FontAtlasDef{}.boldPath;
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Coverage (0..255) of the words, centred in the picture, or empty.
std::vector<uint8_t> WordCoverage(const std::string& text, int width, int height) {
  // Read once per run, so a font missing at the first call stays missing. The font info points
  // into these bytes, which must outlive it.
  static const std::vector<unsigned char> font = ReadFont();
  stbtt_fontinfo info;
  if (font.empty() || !stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0))) {
    platform::Log::Warn("praise art: no bold font, \"", text, "\" is drawn without its words");
    return {};
  }
  float pixelHeight = height * 0.62f;
  auto measure = [&](float scale) {
    int total = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      int advance = 0, bearing = 0;
      stbtt_GetCodepointHMetrics(&info, text[i], &advance, &bearing);
      total += advance;
      if (i + 1 < text.size()) total += stbtt_GetCodepointKernAdvance(&info, text[i], text[i + 1]);
    }
    return total * scale;
  };
  float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
  // A 512-wide picture leaves 512 - 2 * 24 = 464 for the word; one measuring 580 is scaled by 0.8.
  const float room = width - 2 * (kSpread + 8);
  if (measure(scale) > room) scale *= room / measure(scale);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  // Descent is negative. With 80 pixels above the baseline and 20 below in a height of 200, the
  // baseline is 130 and the text spans 50 to 150.
  const float baseline = height / 2.f + (ascent + descent) * scale / 2.f;
  float pen = (width - measure(scale)) / 2.f;
  std::vector<uint8_t> coverage(static_cast<size_t>(width) * height, 0);
  for (size_t i = 0; i < text.size(); ++i) {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&info, text[i], scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    // A space has an empty box: nothing is drawn, but the pen still moves on.
    if (w > 0 && h > 0) {
      std::vector<uint8_t> glyph(static_cast<size_t>(w) * h);
      stbtt_MakeCodepointBitmap(&info, glyph.data(), w, h, w, scale, scale, text[i]);
      // Only the drawn position is rounded; the pen keeps its fraction, so errors do not add up
      // along the word.
      const int gx = static_cast<int>(std::lround(pen)) + x0, gy = static_cast<int>(std::lround(baseline)) + y0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const int px = gx + x, py = gy + y;
          if (px < 0 || py < 0 || px >= width || py >= height) continue;
          uint8_t& c = coverage[static_cast<size_t>(py) * width + px];
          // Neighbouring glyph boxes can overlap, and taking the larger value keeps one glyph's
          // empty corner from erasing another.
          c = std::max(c, glyph[static_cast<size_t>(y) * w + x]);
        }
    }
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info, text[i], &advance, &bearing);
    pen += advance * scale;
    if (i + 1 < text.size()) pen += stbtt_GetCodepointKernAdvance(&info, text[i], text[i + 1]) * scale;
  }
  return coverage;
}

void Sparkles(P& p, Color color) {
  const float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  const struct {
    float x, y, r;
  } spots[] = {{0.07f, 0.25f, 16}, {0.93f, 0.2f, 20}, {0.88f, 0.82f, 12}, {0.12f, 0.8f, 11}, {0.5f, 0.07f, 9}};
  for (const auto& s : spots) {
    p.Glow({s.x * w, s.y * h}, s.r * 2.2f, {color.r, color.g, color.b, 0.35f});
    p.Fill(P::Star({s.x * w, s.y * h}, s.r, s.r * 0.3f, 4, 1), {1, 1, 1, 1});
  }
}

}  // namespace

platform::Image PaintPraise(const PraiseDef& praise) {
  const int w = kPraiseWidth, h = kPraiseHeight;
  P p(w, h);
  const Color top = P::Hex(praise.top), bottom = P::Hex(praise.bottom);
  Sparkles(p, bottom);
  const std::vector<uint8_t> coverage = WordCoverage(praise.text, w, h);
  if (coverage.empty()) return p.Take();
  const std::vector<uint8_t> field = platform::DistanceFieldFromCoverage(coverage, w, h, 1, kSpread);
  // Signed distance in pixels, negative inside the letters.
  auto distance = [&field, w, h](float x, float y) {
    const int ix = std::clamp(static_cast<int>(x), 0, w - 1), iy = std::clamp(static_cast<int>(y), 0, h - 1);
    // 128 is the outline: 255 gives -16, deep inside, and 0 gives about +16.
    return (128.f - field[static_cast<size_t>(iy) * w + ix]) / 127.f * kSpread;
  };
  const Color plum = P::Hex(0x5a2350);
  // Sampling at x - 3, y - 6 moves the shadow 3 right and 6 down. The fills then go from widest to
  // narrowest, so 4 pixels of plum and 8 of white stay visible around the letters.
  p.Fill([&](float x, float y) { return distance(x - 3, y - 6) - 12; }, Color{0.25f, 0.05f, 0.2f, 0.3f});
  p.Fill([&](float x, float y) { return distance(x, y) - 12; }, plum);
  p.Fill([&](float x, float y) { return distance(x, y) - 8; }, Color{1, 1, 1, 1});
  p.Fill(distance, P::Vertical(top, bottom, h * 0.28f, h * 0.72f));
  // A shine along the top half of the letters.
  p.Fill(
      P::Intersect([&](float x, float y) { return distance(x, y) + 3; }, [h](float, float y) { return y - h * 0.45f; }),
      Color{1, 1, 1, 0.35f});
  return p.Take();
}

}  // namespace content::gameplay
