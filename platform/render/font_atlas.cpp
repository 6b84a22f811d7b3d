#include "platform/render/font_atlas.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/log/log.h"

namespace platform {
namespace {

struct Range {
  char32_t first, last;
};
// Latin letters with accents cover the languages the store pages list;
// the punctuation range brings curly quotes, dashes and the ellipsis.
constexpr Range kRanges[] = {
    {0x20, 0x7E}, {0xA0, 0x17F}, {0x2013, 0x2026}, {0x20AC, 0x20AC}, {0x2190, 0x2193}, {0x2605, 0x2606},
    {0x2665, 0x2665}, {0xFFFD, 0xFFFD},
};

std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Bitmap {
  char32_t codepoint = 0;
  int face = 0;
  int width = 0, height = 0, xoff = 0, yoff = 0;
  std::vector<unsigned char> pixels;
  int x = 0, y = 0;  // place in the atlas
};

}  // namespace

// Does the rasterising; a class only so it may fill FontAtlas's private state.
class FontBaker {
 public:
  static std::unique_ptr<FontAtlas> Bake(const FontAtlasDef& def);
};

std::unique_ptr<FontAtlas> FontBaker::Bake(const FontAtlasDef& def) {
  std::array<std::vector<unsigned char>, 2> data{ReadFile(def.regularPath), ReadFile(def.boldPath)};
  if (data[0].empty()) {
    Log::Error("font: cannot read ", def.regularPath);
    return nullptr;
  }
  if (data[1].empty()) {
    Log::Warn("font: cannot read ", def.boldPath, "; bold text uses the regular face");
    data[1] = data[0];
  }
  std::array<stbtt_fontinfo, 2> info{};
  for (int f = 0; f < 2; ++f) {
    const int offset = stbtt_GetFontOffsetForIndex(data[f].data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info[f], data[f].data(), offset)) {
      Log::Error("font: ", f == 0 ? def.regularPath : def.boldPath, " is not a usable TrueType font");
      if (f == 0) return nullptr;
      data[1] = data[0];
      stbtt_InitFont(&info[1], data[1].data(), stbtt_GetFontOffsetForIndex(data[1].data(), 0));
    }
  }

  auto atlas = std::unique_ptr<FontAtlas>(new FontAtlas());
  atlas->bakeSize_ = def.bakeSize;
  atlas->padding_ = std::max(1, def.padding);
  const unsigned char onEdge = 128;
  const float distScale = 128.f / static_cast<float>(atlas->padding_);

  std::array<float, 2> scale{};
  for (int f = 0; f < 2; ++f) scale[f] = stbtt_ScaleForMappingEmToPixels(&info[f], def.bakeSize);
  {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info[0], &ascent, &descent, &gap);
    atlas->ascent_ = ascent * scale[0];
    atlas->descent_ = descent * scale[0];
    atlas->lineGap_ = gap * scale[0];
  }

  std::vector<Bitmap> bitmaps;
  for (int f = 0; f < 2; ++f) {
    FontAtlas::Face& face = atlas->faces_[f];
    for (const Range& range : kRanges) {
      for (char32_t cp = range.first; cp <= range.last; ++cp) {
        const int glyphIndex = stbtt_FindGlyphIndex(&info[f], static_cast<int>(cp));
        if (glyphIndex == 0 && cp != 0xFFFD) continue;
        Glyph glyph;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info[f], glyphIndex, &advance, &bearing);
        glyph.advance = advance * scale[f];
        Bitmap bitmap;
        bitmap.codepoint = cp;
        bitmap.face = f;
        unsigned char* sdf = stbtt_GetGlyphSDF(&info[f], scale[f], glyphIndex, atlas->padding_, onEdge, distScale,
                                               &bitmap.width, &bitmap.height, &bitmap.xoff, &bitmap.yoff);
        if (sdf && bitmap.width > 0 && bitmap.height > 0) {
          bitmap.pixels.assign(sdf, sdf + static_cast<size_t>(bitmap.width) * bitmap.height);
          glyph.visible = true;
          glyph.left = static_cast<float>(bitmap.xoff);
          glyph.right = static_cast<float>(bitmap.xoff + bitmap.width);
          glyph.top = static_cast<float>(-bitmap.yoff);
          glyph.bottom = static_cast<float>(-(bitmap.yoff + bitmap.height));
          bitmaps.push_back(std::move(bitmap));
        }
        if (sdf) stbtt_FreeSDF(sdf, nullptr);
        if (cp < 128) {
          face.ascii[cp] = glyph;
          face.hasAscii[cp] = true;
        } else {
          face.others[cp] = glyph;
        }
      }
    }
    face.asciiKerning.assign(95 * 95, 0.f);
    for (int a = 0; a < 95; ++a)
      for (int b = 0; b < 95; ++b)
        face.asciiKerning[static_cast<size_t>(a) * 95 + b] =
            static_cast<float>(stbtt_GetCodepointKernAdvance(&info[f], a + 32, b + 32)) * scale[f];
  }

  // Shelf packing, tallest first: simple and tight enough for a few hundred glyphs.
  std::vector<Bitmap*> order;
  for (Bitmap& b : bitmaps) order.push_back(&b);
  std::sort(order.begin(), order.end(), [](const Bitmap* a, const Bitmap* b) {
    return a->height != b->height ? a->height > b->height : a->codepoint < b->codepoint;
  });
  const int atlasWidth = 1024;
  int x = 1, y = 1, shelf = 0;
  for (Bitmap* b : order) {
    if (x + b->width + 1 > atlasWidth) {
      x = 1;
      y += shelf + 1;
      shelf = 0;
    }
    b->x = x;
    b->y = y;
    x += b->width + 1;
    shelf = std::max(shelf, b->height);
  }
  const int atlasHeight = (y + shelf + 1 + 3) / 4 * 4;
  std::vector<uint8_t> pixels(static_cast<size_t>(atlasWidth) * atlasHeight, 0);
  for (const Bitmap& b : bitmaps) {
    for (int row = 0; row < b.height; ++row)
      std::copy_n(b.pixels.data() + static_cast<size_t>(row) * b.width, b.width,
                  pixels.data() + static_cast<size_t>(b.y + row) * atlasWidth + b.x);
    FontAtlas::Face& face = atlas->faces_[b.face];
    Glyph& glyph = b.codepoint < 128 ? face.ascii[b.codepoint] : face.others[b.codepoint];
    glyph.u0 = static_cast<float>(b.x) / atlasWidth;
    glyph.v0 = static_cast<float>(b.y) / atlasHeight;
    glyph.u1 = static_cast<float>(b.x + b.width) / atlasWidth;
    glyph.v1 = static_cast<float>(b.y + b.height) / atlasHeight;
  }
  atlas->atlasWidth_ = atlasWidth;
  atlas->atlasHeight_ = atlasHeight;
  atlas->texture_ = Texture::FromSingleChannel(atlasWidth, atlasHeight, std::move(pixels));
  return atlas;
}

std::unique_ptr<FontAtlas> FontAtlas::Build(const FontAtlasDef& def) { return FontBaker::Bake(def); }

std::shared_ptr<const FontAtlas> FontAtlas::Default() {
  static std::shared_ptr<const FontAtlas> atlas = [] {
    std::shared_ptr<const FontAtlas> built = Build();
    return built;
  }();
  return atlas;
}

bool FontAtlas::Has(char32_t codepoint, FontStyle style) const {
  const Face& face = faces_[static_cast<int>(style)];
  if (codepoint < 128) return face.hasAscii[codepoint];
  return face.others.count(codepoint) != 0;
}

const Glyph& FontAtlas::Find(char32_t codepoint, FontStyle style) const {
  const Face& face = faces_[static_cast<int>(style)];
  if (codepoint < 128) {
    if (face.hasAscii[codepoint]) return face.ascii[codepoint];
  } else if (auto it = face.others.find(codepoint); it != face.others.end()) {
    return it->second;
  }
  return face.ascii['?'];
}

float FontAtlas::Kerning(char32_t previous, char32_t next, FontStyle style) const {
  if (previous < 32 || previous > 126 || next < 32 || next > 126) return 0;
  return faces_[static_cast<int>(style)].asciiKerning[static_cast<size_t>(previous - 32) * 95 + (next - 32)];
}

}  // namespace platform
