#pragma once
// Glyphs of the game's typeface, rasterised once as signed-distance fields
// into one single-channel atlas (regular and bold faces side by side), so
// text of any size is drawn from the same texture and nothing is rasterised
// per frame.
//
// Rules:
// - Metrics are in atlas pixels at BakeSize(); text layout scales them.
// - A code point the atlas lacks is drawn as '?'.
// - Build() reads font files from disk: a missing regular face returns
//   nullptr (logged); a missing bold face falls back to the regular one.
// - The atlas texture is uploaded lazily on first draw (see Texture).
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/texture.h"

namespace platform {

enum class FontStyle { Regular = 0, Bold = 1 };

struct Glyph {
  float advance = 0;
  // Quad corners relative to the pen on the baseline, y up, atlas pixels.
  float left = 0, bottom = 0, right = 0, top = 0;
  // Texture rectangle, v = 0 at the atlas's top row.
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  bool visible = false;  // false for spaces and other blank glyphs
};

struct FontAtlasDef {
  std::string regularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string boldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  float bakeSize = 48;  // em size in atlas pixels
  int padding = 6;      // distance-field spread in atlas pixels
};

class FontAtlas {
 public:
  static std::unique_ptr<FontAtlas> Build(const FontAtlasDef& def = {});
  // The DejaVu atlas, built on first use and shared for the process; nullptr
  // when the font files are missing.
  static std::shared_ptr<const FontAtlas> Default();

  float BakeSize() const { return bakeSize_; }
  // Distance-field spread in atlas pixels (0.5 in the texture is the outline).
  float Padding() const { return static_cast<float>(padding_); }
  // Baseline-relative, atlas pixels, y up (descent is negative).
  float Ascent() const { return ascent_; }
  float Descent() const { return descent_; }
  float LineGap() const { return lineGap_; }

  const Glyph& Find(char32_t codepoint, FontStyle style) const;
  bool Has(char32_t codepoint, FontStyle style) const;
  // Extra advance between a pair, atlas pixels (usually negative or 0).
  float Kerning(char32_t previous, char32_t next, FontStyle style) const;

  int AtlasWidth() const { return atlasWidth_; }
  int AtlasHeight() const { return atlasHeight_; }
  const std::shared_ptr<Texture>& AtlasTexture() const { return texture_; }

 private:
  friend class FontBaker;
  FontAtlas() = default;

  struct Face {
    std::array<Glyph, 128> ascii{};
    std::array<bool, 128> hasAscii{};
    std::unordered_map<char32_t, Glyph> others;
    // Pair kerning of printable ASCII, precomputed: the font's own lookup is
    // too slow to do per character per frame.
    std::vector<float> asciiKerning;  // 95 x 95
  };

  float bakeSize_ = 0;
  int padding_ = 0;
  float ascent_ = 0, descent_ = 0, lineGap_ = 0;
  std::array<Face, 2> faces_;
  int atlasWidth_ = 0, atlasHeight_ = 0;
  std::shared_ptr<Texture> texture_;
};

}  // namespace platform
