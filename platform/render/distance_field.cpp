#include "platform/render/distance_field.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace platform {
namespace {

constexpr float kFar = 1e20f;

// Felzenszwalb & Huttenlocher's lower envelope of parabolas over a
// contiguous line: f in, d out.
void Transform1D(const float* f, float* d, int n, int* v, float* z) {
  // Lines with no feature, or nothing but features, stay as they are; the
  // glyph's margins are full of them.
  bool anyFeature = false, allFeature = true;
  for (int q = 0; q < n; ++q) {
    anyFeature |= f[q] == 0;
    allFeature &= f[q] == 0;
  }
  if (!anyFeature || allFeature) {
    std::copy_n(f, n, d);
    return;
  }
  int k = 0;
  v[0] = 0;
  z[0] = -kFar;
  z[1] = kFar;
  for (int q = 1; q < n; ++q) {
    const float fq = f[q] + static_cast<float>(q) * static_cast<float>(q);
    float s;
    for (;;) {
      const int p = v[k];
      s = (fq - (f[p] + static_cast<float>(p) * static_cast<float>(p))) / (2.f * static_cast<float>(q - p));
      if (s > z[k] || k == 0) break;
      --k;
    }
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = kFar;
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < static_cast<float>(q)) ++k;
    const float dq = static_cast<float>(q - v[k]);
    d[q] = dq * dq + f[v[k]];
  }
}

// Squared distance from every pixel to the nearest pixel on the `inside` side.
std::vector<float> SquaredDistance(const std::vector<uint8_t>& coverage, int width, int height, bool inside) {
  std::vector<float> grid(coverage.size());
  for (size_t i = 0; i < coverage.size(); ++i) grid[i] = ((coverage[i] >= 128) == inside) ? 0.f : kFar;
  const int longest = std::max(width, height);
  std::vector<float> line(static_cast<size_t>(longest)), out(static_cast<size_t>(longest));
  std::vector<float> z(static_cast<size_t>(longest) + 1);
  std::vector<int> v(static_cast<size_t>(longest));
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) line[static_cast<size_t>(y)] = grid[static_cast<size_t>(y) * width + x];
    Transform1D(line.data(), out.data(), height, v.data(), z.data());
    for (int y = 0; y < height; ++y) grid[static_cast<size_t>(y) * width + x] = out[static_cast<size_t>(y)];
  }
  for (int y = 0; y < height; ++y) {
    float* row = grid.data() + static_cast<size_t>(y) * width;
    std::copy_n(row, width, line.data());
    Transform1D(line.data(), row, width, v.data(), z.data());
  }
  return grid;
}

}  // namespace

std::vector<uint8_t> DistanceFieldFromCoverage(const std::vector<uint8_t>& coverage, int width, int height,
                                               int supersample, float spread) {
  const int s = std::max(1, supersample);
  const int outW = width / s, outH = height / s;
  std::vector<uint8_t> out(static_cast<size_t>(outW) * outH, 0);
  if (outW <= 0 || outH <= 0 || coverage.size() != static_cast<size_t>(width) * height) return out;

  const std::vector<float> toInside = SquaredDistance(coverage, width, height, true);
  const std::vector<float> toOutside = SquaredDistance(coverage, width, height, false);
  const float scale = 128.f / std::max(spread, 1e-3f);
  for (int oy = 0; oy < outH; ++oy) {
    for (int ox = 0; ox < outW; ++ox) {
      // Average the signed distances of the fine pixels under this one.
      float sum = 0;
      for (int sy = 0; sy < s; ++sy) {
        for (int sx = 0; sx < s; ++sx) {
          const size_t i = static_cast<size_t>(oy * s + sy) * width + (ox * s + sx);
          // Pixel centres sit half a pixel from the edge they border.
          const float outside = std::sqrt(toInside[i]) - 0.5f;
          const float inside = std::sqrt(toOutside[i]) - 0.5f;
          sum += toInside[i] > 0 ? outside : -inside;
        }
      }
      const float distance = sum / static_cast<float>(s * s) / static_cast<float>(s);  // output pixels, + outside
      const float value = 128.f - distance * scale;
      out[static_cast<size_t>(oy) * outW + ox] = static_cast<uint8_t>(std::clamp(value, 0.f, 255.f) + 0.5f);
    }
  }
  return out;
}

}  // namespace platform
