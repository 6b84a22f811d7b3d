#include "platform/render/font_atlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <stb/stb_truetype.h>

#include "platform/core/parallel_for.h"
#include "platform/log/log.h"
#include "platform/render/distance_field.h"

namespace platform {
namespace {

struct Range {
  char32_t first, last;
};
// Latin letters with accents cover the languages the store pages list;
// the punctuation range brings curly quotes, dashes and the ellipsis.
constexpr Range kRanges[] = {
    {0x20, 0x7E},     {0xA0, 0x17F},    {0x2013, 0x2026}, {0x20AC, 0x20AC},
    {0x2190, 0x2193}, {0x2605, 0x2606}, {0x2665, 0x2665}, {0xFFFD, 0xFFFD},
};

// A missing file and an empty one both give an empty vector, which Bake treats as unreadable.
std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One glyph's work item: Bake fills in the identity, a worker thread the pixels and size, and the
// packer the place. The offsets run from the glyph's origin to the bitmap's top-left corner, with
// y pointing down.
struct Bitmap {
  char32_t codepoint = 0;
  int face = 0;
  int glyphIndex = 0;
  bool rasterised = false;
  int width = 0, height = 0, xoff = 0, yoff = 0;
  std::vector<uint8_t> pixels;
  int x = 0, y = 0;  // place in the atlas
};

// Plain division rounds towards zero, which would cut into boxes that start left of or above the
// origin: -3 / 2 is -1, but FloorDiv(-3, 2) is -2. The divisor must be positive.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int CeilDiv(int a, int b) { return -FloorDiv(-a, b); }

// Exact distances to the outline curves: the best edges, but slow (about a
// millisecond a glyph), so only for the characters nearly every text uses.
bool ExactField(const stbtt_fontinfo& info, int glyphIndex, float scale, int padding, Bitmap& out) {
  int width = 0, height = 0, xoff = 0, yoff = 0;
  // The edge sits at 128 and the value falls by 128 / padding per pixel, reaching 0 at the
  // margin's outer rim: padding 4 gives 32 a pixel. RasteriseField uses the same scale, so both
  // kinds of glyph can share one texture.
  unsigned char* sdf = stbtt_GetGlyphSDF(&info, scale, glyphIndex, padding, 128, 128.f / static_cast<float>(padding),
                                         &width, &height, &xoff, &yoff);
  // A glyph without an outline, such as the space, gives null. It gets no bitmap, but Bake still
  // records its advance.
  if (!sdf) return false;
  const bool usable = width > 0 && height > 0;
  if (usable) {
    out.pixels.assign(sdf, sdf + static_cast<size_t>(width) * height);
    out.width = width;
    out.height = height;
    out.xoff = xoff;
    out.yoff = yoff;
  }
  // The buffer belongs to stb_truetype and must go back to it whether or not the pixels were
  // copied.
  stbtt_FreeSDF(sdf, nullptr);
  return usable;
}

// Rasterises at twice the atlas resolution and turns the coverage into a
// distance field: far faster than exact distances, a little rougher on
// large text, so it serves the rarer characters.
bool RasteriseField(const stbtt_fontinfo& info, int glyphIndex, float scale, int padding, Bitmap& out) {
  constexpr int kSupersample = 2;
  const float fine = scale * kSupersample;
  int ix0 = 0, iy0 = 0, ix1 = 0, iy1 = 0;
  stbtt_GetGlyphBitmapBox(&info, glyphIndex, fine, fine, &ix0, &iy0, &ix1, &iy1);
  if (ix1 <= ix0 || iy1 <= iy0) return false;
  // The fine box is rounded outwards to whole atlas pixels before the margin is added, so nothing
  // is cut off and the fine size stays a multiple of the supersampling. With padding 4, ix0 = -3
  // gives x0 = -2 - 4 = -6.
  const int x0 = FloorDiv(ix0, kSupersample) - padding, y0 = FloorDiv(iy0, kSupersample) - padding;
  const int x1 = CeilDiv(ix1, kSupersample) + padding, y1 = CeilDiv(iy1, kSupersample) + padding;
  const int fineWidth = (x1 - x0) * kSupersample, fineHeight = (y1 - y0) * kSupersample;
  std::vector<uint8_t> coverage(static_cast<size_t>(fineWidth) * fineHeight, 0);
  // Where the glyph's own box starts inside the padded coverage: for ix0 = -3 and x0 = -6 that is
  // 9 fine pixels from the left. The row stride passed below is the padded width, so the margin
  // stays zero.
  const size_t origin = static_cast<size_t>(iy0 - y0 * kSupersample) * fineWidth + (ix0 - x0 * kSupersample);
  stbtt_MakeGlyphBitmap(&info, coverage.data() + origin, ix1 - ix0, iy1 - iy0, fineWidth, fine, fine, glyphIndex);
  out.pixels = DistanceFieldFromCoverage(coverage, fineWidth, fineHeight, kSupersample, static_cast<float>(padding));
  out.width = x1 - x0;
  out.height = y1 - y0;
  out.xoff = x0;
  out.yoff = y0;
  return true;
}

// Both faces read and parsed, with the scale that maps an em to the bake
// size. The font data stays here because the parsed info points into it.
struct LoadedFaces {
  std::array<std::vector<unsigned char>, 2> data;
  std::array<stbtt_fontinfo, 2> info{};
  std::array<float, 2> scale{};
};

// False when the regular face is unusable; a bold face that is missing or
// unusable is replaced by the regular one.
bool LoadFaces(const FontAtlasDef& def, LoadedFaces& faces) {
  auto& data = faces.data;
  data = {ReadFile(def.regularPath), ReadFile(def.boldPath)};
  if (data[0].empty()) {
    Log::Error("font: cannot read ", def.regularPath);
    return false;
  }
  if (data[1].empty()) {
    Log::Warn("font: cannot read ", def.boldPath, "; bold text uses the regular face");
    data[1] = data[0];
  }
  auto& info = faces.info;
  for (int f = 0; f < 2; ++f) {
    const int offset = stbtt_GetFontOffsetForIndex(data[f].data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info[f], data[f].data(), offset)) {
      Log::Error("font: ", f == 0 ? def.regularPath : def.boldPath, " is not a usable TrueType font");
      if (f == 0) return false;
      data[1] = data[0];
      stbtt_InitFont(&info[1], data[1].data(), stbtt_GetFontOffsetForIndex(data[1].data(), 0));
    }
  }
  for (int f = 0; f < 2; ++f) faces.scale[f] = stbtt_ScaleForMappingEmToPixels(&info[f], def.bakeSize);
  return true;
}

// Every glyph of both faces, then the slow part (rasterising and distance
// fields) spread over a few threads; stb_truetype only reads the font.
std::vector<Bitmap> RasteriseGlyphs(const LoadedFaces& faces, int padding) {
  std::vector<Bitmap> jobs;
  for (int f = 0; f < 2; ++f) {
    for (const Range& range : kRanges) {
      for (char32_t cp = range.first; cp <= range.last; ++cp) {
        const int glyphIndex = stbtt_FindGlyphIndex(&faces.info[f], static_cast<int>(cp));
        if (glyphIndex == 0 && cp != 0xFFFD) continue;
        Bitmap job;
        job.codepoint = cp;
        job.face = f;
        job.glyphIndex = glyphIndex;
        jobs.push_back(std::move(job));
      }
    }
  }
  ParallelFor(jobs.size(), 4, [&](size_t i) {
    jobs[i].rasterised = (jobs[i].codepoint < 128 ? ExactField : RasteriseField)(
        faces.info[jobs[i].face], jobs[i].glyphIndex, faces.scale[jobs[i].face], padding, jobs[i]);
  });
  return jobs;
}

// Shelf packing, tallest first: simple and tight enough for a few hundred
// glyphs. Sets each bitmap's place; returns the atlas height.
int PackShelves(std::vector<Bitmap>& bitmaps, int atlasWidth) {
  std::vector<Bitmap*> order;
  for (Bitmap& b : bitmaps) order.push_back(&b);
  std::sort(order.begin(), order.end(), [](const Bitmap* a, const Bitmap* b) {
    return a->height != b->height ? a->height > b->height : a->codepoint < b->codepoint;
  });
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
  return (y + shelf + 1 + 3) / 4 * 4;
}

}  // namespace

// Does the rasterising; a class only so it may fill FontAtlas's private state.
class FontBaker {
 public:
  static std::unique_ptr<FontAtlas> Bake(const FontAtlasDef& def);

 private:
  static void SetLineMetrics(FontAtlas& atlas, const LoadedFaces& faces);
  // Each glyph's metrics into its face; returns the glyphs that have pixels.
  static std::vector<Bitmap> RecordGlyphs(FontAtlas& atlas, const LoadedFaces& faces, std::vector<Bitmap> glyphs);
  static void RecordKerning(FontAtlas& atlas, const LoadedFaces& faces);
  // Packs the bitmaps into the atlas texture and gives each glyph its place.
  static void BuildTexture(FontAtlas& atlas, std::vector<Bitmap> bitmaps);
};

std::unique_ptr<FontAtlas> FontBaker::Bake(const FontAtlasDef& def) {
  LoadedFaces faces;
  if (!LoadFaces(def, faces)) return nullptr;

  auto atlas = std::unique_ptr<FontAtlas>(new FontAtlas());
  atlas->bakeSize_ = def.bakeSize;
  atlas->padding_ = std::max(1, def.padding);
  SetLineMetrics(*atlas, faces);

  std::vector<Bitmap> bitmaps = RecordGlyphs(*atlas, faces, RasteriseGlyphs(faces, atlas->padding_));
  RecordKerning(*atlas, faces);
  BuildTexture(*atlas, std::move(bitmaps));
  return atlas;
}

void FontBaker::SetLineMetrics(FontAtlas& atlas, const LoadedFaces& faces) {
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&faces.info[0], &ascent, &descent, &gap);
  atlas.ascent_ = ascent * faces.scale[0];
  atlas.descent_ = descent * faces.scale[0];
  atlas.lineGap_ = gap * faces.scale[0];
}

std::vector<Bitmap> FontBaker::RecordGlyphs(FontAtlas& atlas, const LoadedFaces& faces, std::vector<Bitmap> glyphs) {
  std::vector<Bitmap> bitmaps;
  for (Bitmap& job : glyphs) {
    FontAtlas::Face& face = atlas.faces_[job.face];
    Glyph glyph;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&faces.info[job.face], job.glyphIndex, &advance, &bearing);
    glyph.advance = advance * faces.scale[job.face];
    if (job.rasterised) {
      glyph.visible = true;
      glyph.left = static_cast<float>(job.xoff);
      glyph.right = static_cast<float>(job.xoff + job.width);
      glyph.top = static_cast<float>(-job.yoff);
      glyph.bottom = static_cast<float>(-(job.yoff + job.height));
    }
    if (job.codepoint < 128) {
      face.ascii[job.codepoint] = glyph;
      face.hasAscii[job.codepoint] = true;
    } else {
      face.others[job.codepoint] = glyph;
    }
    if (job.rasterised) bitmaps.push_back(std::move(job));
  }
  return bitmaps;
}

void FontBaker::RecordKerning(FontAtlas& atlas, const LoadedFaces& faces) {
  for (int f = 0; f < 2; ++f) {
    FontAtlas::Face& face = atlas.faces_[f];
    face.asciiKerning.assign(95 * 95, 0.f);
    for (int a = 0; a < 95; ++a)
      for (int b = 0; b < 95; ++b)
        face.asciiKerning[static_cast<size_t>(a) * 95 + b] =
            static_cast<float>(stbtt_GetCodepointKernAdvance(&faces.info[f], a + 32, b + 32)) * faces.scale[f];
  }
}

void FontBaker::BuildTexture(FontAtlas& atlas, std::vector<Bitmap> bitmaps) {
  const int atlasWidth = 1024;
  const int atlasHeight = PackShelves(bitmaps, atlasWidth);
  std::vector<uint8_t> pixels(static_cast<size_t>(atlasWidth) * atlasHeight, 0);
  for (const Bitmap& b : bitmaps) {
    for (int row = 0; row < b.height; ++row)
      std::copy_n(b.pixels.data() + static_cast<size_t>(row) * b.width, b.width,
                  pixels.data() + static_cast<size_t>(b.y + row) * atlasWidth + b.x);
    FontAtlas::Face& face = atlas.faces_[b.face];
    Glyph& glyph = b.codepoint < 128 ? face.ascii[b.codepoint] : face.others[b.codepoint];
    glyph.u0 = static_cast<float>(b.x) / atlasWidth;
    glyph.v0 = static_cast<float>(b.y) / atlasHeight;
    glyph.u1 = static_cast<float>(b.x + b.width) / atlasWidth;
    glyph.v1 = static_cast<float>(b.y + b.height) / atlasHeight;
  }
  atlas.atlasWidth_ = atlasWidth;
  atlas.atlasHeight_ = atlasHeight;
  atlas.texture_ = Texture::FromSingleChannel(atlasWidth, atlasHeight, std::move(pixels));
}

std::unique_ptr<FontAtlas> FontAtlas::Build(const FontAtlasDef& def) { return FontBaker::Bake(def); }

std::shared_ptr<const FontAtlas> FontAtlas::Default() {
  // The static is initialised once, even when several threads arrive together. A failed build is
  // kept too, so callers then get null every time.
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

// Falls back to the question mark for a character the face lacks; use Has to tell the two apart.
// The reference points into the atlas and is valid only as long as the atlas is.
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
  // Pairs outside the table have no kerning, and the test also keeps the index below in range.
  if (previous < 32 || previous > 126 || next < 32 || next > 126) return 0;
  return faces_[static_cast<int>(style)].asciiKerning[static_cast<size_t>(previous - 32) * 95 + (next - 32)];
}

}  // namespace platform
