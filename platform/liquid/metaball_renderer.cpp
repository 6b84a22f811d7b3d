#include "platform/liquid/metaball_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/liquid/metaball_shader_source.h"
#include "platform/log/log.h"
#include "platform/render/image.h"
#include "platform/render/quad_draw.h"
#include "platform/render/renderer2d.h"
#include "platform/render/shader_program.h"
#include "platform/render/texture.h"

namespace platform {
namespace {

// White with a smooth fall-off of coverage, (1 - r^2)^2: flat in the middle
// so packed drops fill solidly, and zero with zero slope at the rim so no
// blob shows its edge.
Image BlobImage(int size) {
  Image image = Image::Blank(size, size, 4, 255);
  const float half = size * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;
      const float r2 = std::min(1.f, dx * dx + dy * dy);
      const float k = 1 - r2;
      image.Pixel(x, y)[3] = static_cast<uint8_t>(std::lround(k * k * 255.f));
    }
  return image;
}

}  // namespace

MetaballRenderer::~MetaballRenderer() = default;

std::unique_ptr<MetaballRenderer> MetaballRenderer::Create(Renderer2D& renderer) {
  auto made = std::unique_ptr<MetaballRenderer>(new MetaballRenderer());
  made->blob_ = Texture::FromImage(BlobImage(64));
  made->composite_ = renderer.CreateShader(metaball_shader::kCompositeFragment, "metaball composite");
  if (!made->blob_ || !made->composite_) {
    Log::Error("liquid: the metaball pass cannot be made; the liquid will not be drawn");
    return nullptr;
  }
  return made;
}

void MetaballRenderer::DrawBlobs(Renderer2D& renderer, std::span<const MetaballDrop> drops, int64_t sortKey) const {
  QuadDraw quad;
  quad.texture = blob_.get();
  quad.sortKey = sortKey;
  quad.blend = BlendMode::Alpha;
  for (const MetaballDrop& d : drops) {
    quad.transform = Affine2::Translate(d.position);
    quad.size = {2 * d.radius, 2 * d.radius};
    // The field mixes colours by coverage alone; a drop's own alpha belongs to the fluid.
    quad.color = {d.color.r, d.color.g, d.color.b, 1};
    renderer.Draw(quad);
  }
}

void MetaballRenderer::DrawFluid(Renderer2D& renderer, const Texture& field, const OrthoView& fieldView, Rect bounds,
                                 float alphaCutoff, float opacity, int64_t sortKey) const {
  const Rect view = fieldView.WorldRect();
  const float x0 = std::max(bounds.x, view.x), x1 = std::min(bounds.x + bounds.width, view.x + view.width);
  const float y0 = std::max(bounds.y, view.y), y1 = std::min(bounds.y + bounds.height, view.y + view.height);
  if (x1 <= x0 || y1 <= y0 || view.width <= 0 || view.height <= 0) return;

  composite_->SetFloat("u_cutoff", std::clamp(alphaCutoff, 0.01f, 0.99f));
  // The surface band is a few field texels deep whatever the resolution:
  // coverage drops by about 1 - cutoff over two field texels at the edge.
  const float screenPerField = static_cast<float>(renderer.PassSize().height) / std::max(field.Height(), 1);
  composite_->SetFloat("u_slope", 6.f * screenPerField);

  QuadDraw quad;
  quad.transform = Affine2::Translate({x0, y0});
  quad.pivot = {0, 0};
  quad.size = {x1 - x0, y1 - y0};
  quad.texture = &field;
  // Texture coordinates of the same rectangle in the field, v = 0 at its top.
  const float u0 = (x0 - view.x) / view.width, u1 = (x1 - view.x) / view.width;
  const float top = 1 - (y1 - view.y) / view.height, bottom = 1 - (y0 - view.y) / view.height;
  quad.uv = {u0, top, u1 - u0, bottom - top};
  quad.color = {1, 1, 1, Clamp01(opacity)};
  quad.shader = composite_.get();
  quad.blend = BlendMode::Alpha;
  quad.sortKey = sortKey;
  renderer.Draw(quad);
}

Rect MetaballRenderer::Bounds(std::span<const MetaballDrop> drops) {
  if (drops.empty()) return {};
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const MetaballDrop& d : drops) {
    x0 = std::min(x0, d.position.x - d.radius);
    y0 = std::min(y0, d.position.y - d.radius);
    x1 = std::max(x1, d.position.x + d.radius);
    y1 = std::max(y1, d.position.y + d.radius);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<Rect> MetaballRenderer::Cover(std::span<const MetaballDrop> drops, float margin) {
  std::vector<Rect> cover;
  const Rect bounds = Bounds(drops);
  if (bounds.width <= 0 || bounds.height <= 0) return cover;
  margin = std::max(0.f, margin);
  float largest = 0;
  for (const MetaballDrop& d : drops) largest = std::max(largest, d.radius);
  const float x0 = bounds.x - margin, y0 = bounds.y - margin;
  const float width = bounds.width + 2 * margin, height = bounds.height + 2 * margin;
  // About a blob radius a cell, and never more than 128 cells a side (a
  // drop flung far away makes the cells coarser, not the grid huge).
  const float cell = std::max({largest, width / 128, height / 128, 1e-4f});
  const int columns = std::max(1, static_cast<int>(std::ceil(width / cell)));
  const int rows = std::max(1, static_cast<int>(std::ceil(height / cell)));
  std::vector<uint8_t> touched(static_cast<size_t>(columns) * rows, 0);
  auto index = [](float v, int count) { return std::clamp(static_cast<int>(std::floor(v)), 0, count - 1); };
  for (const MetaballDrop& d : drops) {
    const float reach = d.radius + margin;
    const int c0 = index((d.position.x - reach - x0) / cell, columns),
              c1 = index((d.position.x + reach - x0) / cell, columns);
    const int r0 = index((d.position.y - reach - y0) / cell, rows),
              r1 = index((d.position.y + reach - y0) / cell, rows);
    for (int r = r0; r <= r1; ++r)
      std::fill(touched.begin() + r * columns + c0, touched.begin() + r * columns + c1 + 1, uint8_t{1});
  }
  for (int r = 0; r < rows; ++r) {
    const float top = std::min(y0 + (r + 1) * cell, y0 + height), bottom = y0 + r * cell;
    for (int c = 0; c < columns;) {
      if (!touched[static_cast<size_t>(r) * columns + c]) {
        ++c;
        continue;
      }
      const int start = c;
      while (c < columns && touched[static_cast<size_t>(r) * columns + c]) ++c;
      const float left = x0 + start * cell, right = std::min(x0 + c * cell, x0 + width);
      // A run exactly as wide as the one below it grows that one instead.
      if (!cover.empty() && cover.back().x == left && cover.back().x + cover.back().width == right &&
          cover.back().y + cover.back().height == bottom) {
        cover.back().height = top - cover.back().y;
        continue;
      }
      cover.push_back({left, bottom, right - left, top - bottom});
    }
  }
  return cover;
}

}  // namespace platform
