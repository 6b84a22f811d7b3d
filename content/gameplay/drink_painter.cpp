/*
 * Draws antialiased pictures from signed distance functions. A Shape returns how far a point lies
 * from its outline in pixels, negative inside, with y growing downwards; a Paint returns the
 * colour at a point. The factories build shapes and the combinators wrap them in new ones, then
 * Fill samples the result at each pixel and Blend lays the colour over what is already there, so
 * the order of fills is the order of layers.
 */
#include "content/gameplay/drink_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

using platform::Color;
using platform::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

}  // namespace

DrinkPainter::DrinkPainter(int width, int height) : image_(platform::Image::Blank(width, height, 4, 0)) {}

// Source-over blending with colour not premultiplied by alpha. The early return keeps outA above
// zero for the division in mix. White at half coverage turns an opaque black pixel into grey 128;
// on an empty pixel it stays full white with alpha 128, so soft edges do not darken.
void DrinkPainter::Blend(int x, int y, Color c, float coverage) {
  const float a = Clamp(c.a * coverage, 0, 1);
  if (a <= 0) return;
  uint8_t* p = image_.Pixel(x, y);
  const float dstA = p[3] / 255.f;
  const float outA = a + dstA * (1 - a);
  auto mix = [&](float src, uint8_t dst) {
    const float v = (src * a + (dst / 255.f) * dstA * (1 - a)) / outA;
    return static_cast<uint8_t>(Clamp(v, 0, 1) * 255.f + 0.5f);
  };
  p[0] = mix(c.r, p[0]);
  p[1] = mix(c.g, p[1]);
  p[2] = mix(c.b, p[2]);
  p[3] = static_cast<uint8_t>(Clamp(outA, 0, 1) * 255.f + 0.5f);
}

void DrinkPainter::Fill(const Shape& shape, Color color) { Fill(shape, Solid(color)); }

void DrinkPainter::Fill(const Shape& shape, const Paint& paint) {
  for (int y = 0; y < image_.height; ++y)
    for (int x = 0; x < image_.width; ++x) {
      // Samples the pixel's centre. Coverage falls from 1 to 0 across one pixel around the
      // outline: distance -0.5 gives 1, 0 gives 0.5, and 0.5 gives 0.
      const float px = x + 0.5f, py = y + 0.5f;
      const float coverage = Clamp(0.5f - shape(px, py), 0, 1);
      if (coverage > 0) Blend(x, y, paint(px, py), coverage);
    }
}

// The absolute distance turns the outline into a band centred on it: a width of 4 covers 2 pixels
// inside and 2 outside.
void DrinkPainter::Stroke(const Shape& shape, float width, Color color) {
  Fill([shape, width](float x, float y) { return std::fabs(shape(x, y)) - width * 0.5f; }, color);
}

void DrinkPainter::FillClipped(const Shape& shape, const Shape& clip, Color color) {
  Fill(Intersect(shape, clip), color);
}

void DrinkPainter::Glow(Vec2 centre, float radius, Color color) {
  for (int y = 0; y < image_.height; ++y)
    for (int x = 0; x < image_.width; ++x) {
      const float d = Vec2{x + 0.5f - centre.x, y + 0.5f - centre.y}.Length() / radius;
      if (d >= 1) continue;
      // Squared, so the light gathers at the centre: halfway to the radius only 0.25 of the
      // colour's alpha is left.
      const float falloff = (1 - d) * (1 - d);
      Blend(x, y, color, falloff);
    }
}

DrinkPainter::Shape DrinkPainter::Circle(Vec2 c, float r) {
  return [c, r](float x, float y) { return Vec2{x - c.x, y - c.y}.Length() - r; };
}

// An estimate of the distance: the scaled radius k0 corrected by its gradient. With radii 14 and
// 7, a point 16 to the right gives k0 = 8/7 and a result of 2. At the centre k1 is 0, so the
// smaller radius is returned instead of dividing.
DrinkPainter::Shape DrinkPainter::Ellipse(Vec2 c, Vec2 r) {
  return [c, r](float x, float y) {
    const Vec2 p{x - c.x, y - c.y};
    const float k0 = Vec2{p.x / r.x, p.y / r.y}.Length();
    const float k1 = Vec2{p.x / (r.x * r.x), p.y / (r.y * r.y)}.Length();
    return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(r.x, r.y);
  };
}

// h is half the full size with the corners included. For h = (40, 74) and corner 16, a point 50
// right of the centre has qx = 26 and qy = -58, giving 26 - 16 = 10.
DrinkPainter::Shape DrinkPainter::RoundedBox(Vec2 c, Vec2 h, float corner) {
  return [c, h, corner](float x, float y) {
    const float qx = std::fabs(x - c.x) - (h.x - corner);
    const float qy = std::fabs(y - c.y) - (h.y - corner);
    const float outside = Vec2{std::max(qx, 0.f), std::max(qy, 0.f)}.Length();
    return outside + std::min(std::max(qx, qy), 0.f) - corner;
  };
}

// Keeps the smallest squared distance to an edge and flips the sign at each edge crossed, so
// either winding order works. Fewer than three points give a huge distance, which fills nothing.
DrinkPainter::Shape DrinkPainter::Polygon(std::vector<Vec2> v) {
  return [v = std::move(v)](float x, float y) {
    const Vec2 p{x, y};
    const size_t n = v.size();
    if (n < 3) return 1e6f;
    float d = Dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
      const Vec2 e = v[j] - v[i];
      const Vec2 w = p - v[i];
      const Vec2 b = w - e * Clamp(Dot(w, e) / Dot(e, e), 0, 1);
      d = std::min(d, Dot(b, b));
      // One end is compared with >= and the other with <, so a row passing exactly through a
      // shared corner does not count it for both edges.
      const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
  };
}

// Starts at -90 degrees, which is up because y grows downwards. Corners are pulled in by the
// roundness and grown back, which rounds the tips: outer 58 with roundness 8 puts them at 50, then
// at 58 again. The roundness must stay below the inner radius.
DrinkPainter::Shape DrinkPainter::Star(Vec2 c, float outer, float inner, int points, float roundness) {
  std::vector<Vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    const float r = (i % 2 == 0 ? outer : inner) - roundness;
    const float a = -kPi / 2 + kPi * i / points;
    v.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return Grow(Polygon(std::move(v)), roundness);
}

DrinkPainter::Shape DrinkPainter::Heart(Vec2 c, float height) {
  // The unit heart has its tip at (0, 0) and its lobes up to about 1.1.
  const float size = height / 1.1f;
  return [c, size](float x, float y) {
    // Folds the heart onto its right half and flips y so the lobes point up. Adding 0.55, half the
    // unit height, centres it on c: at height 44 the size is 40, and the tip lies 22 pixels below
    // c.
    Vec2 p{std::fabs(x - c.x) / size, (c.y - y) / size + 0.55f};
    if (p.y + p.x > 1) return (Vec2{p.x - 0.25f, p.y - 0.75f}.Length() - std::sqrt(2.f) / 4) * size;
    const float m = 0.5f * std::max(p.x + p.y, 0.f);
    const float d = std::min(Dot(p - Vec2{0, 1}, p - Vec2{0, 1}), Dot(p - Vec2{m, m}, p - Vec2{m, m}));
    return std::sqrt(d) * (p.x - p.y > 0 ? 1.f : -1.f) * size;
  };
}

// Angles run counterclockwise from the right, since y is flipped here: 60 to 120 opens straight
// up.
DrinkPainter::Shape DrinkPainter::Sector(Vec2 c, float inner, float outer, float fromDegrees, float toDegrees) {
  const float mid = (fromDegrees + toDegrees) * 0.5f * kPi / 180;
  const float half = std::fabs(toDegrees - fromDegrees) * 0.5f * kPi / 180;
  return [=](float x, float y) {
    const Vec2 p{x - c.x, c.y - y};
    const float r = p.Length();
    const float ring = std::max(r - outer, inner - r);
    // The difference is wrapped to half a turn either way, so a sector may cross 180 degrees: for
    // 170 to 190, a pixel at -175 gives -355, then 5, which is inside.
    float delta = std::atan2(p.y, p.x) - mid;
    while (delta > kPi) delta -= 2 * kPi;
    while (delta < -kPi) delta += 2 * kPi;
    const float off = std::fabs(delta) - half;
    // Without the clamp the sine would shrink again past 90 degrees, and pixels behind the sector
    // would seem close to it.
    const float wedge = r * std::sin(Clamp(off, -kPi / 2, kPi / 2));
    return std::max(ring, wedge);
  };
}

DrinkPainter::Shape DrinkPainter::Capsule(Vec2 a, Vec2 b, float radius) {
  return [a, b, radius](float x, float y) {
    const Vec2 pa{x - a.x, y - a.y}, ba = b - a;
    // The lower bound on the divisor makes a capsule with equal ends a plain circle.
    const float h = Clamp(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-6f), 0, 1);
    return (pa - ba * h).Length() - radius;
  };
}

DrinkPainter::Shape DrinkPainter::Union(Shape a, Shape b) {
  return [a, b](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

// Outside a corner the larger distance is less than the true one (3 and 4 past two square edges
// gives 4, not 5), so growing the result keeps that corner sharp.
DrinkPainter::Shape DrinkPainter::Intersect(Shape a, Shape b) {
  return [a, b](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

DrinkPainter::Shape DrinkPainter::Subtract(Shape a, Shape cut) {
  return [a, cut](float x, float y) { return std::max(a(x, y), -cut(x, y)); };
}

DrinkPainter::Shape DrinkPainter::Grow(Shape shape, float pixels) {
  return [shape, pixels](float x, float y) { return shape(x, y) - pixels; };
}

// Turns the sampled point backwards instead of the shape. Positive degrees look clockwise,
// opposite to Sector: at 90, the pixel below c shows what was to its right.
DrinkPainter::Shape DrinkPainter::Rotated(Shape shape, Vec2 c, float degrees) {
  const float a = -degrees * kPi / 180, cs = std::cos(a), sn = std::sin(a);
  return [shape, c, cs, sn](float x, float y) {
    const float dx = x - c.x, dy = y - c.y;
    return shape(c.x + dx * cs - dy * sn, c.y + dx * sn + dy * cs);
  };
}

DrinkPainter::Paint DrinkPainter::Solid(Color color) {
  return [color](float, float) { return color; };
}

// Beyond y0 and y1 the end colours hold. The two must differ, as their difference is the divisor.
DrinkPainter::Paint DrinkPainter::Vertical(Color top, Color bottom, float y0, float y1) {
  return [=](float, float y) { return platform::Lerp(top, bottom, platform::Clamp01((y - y0) / (y1 - y0))); };
}

DrinkPainter::Paint DrinkPainter::Radial(Vec2 c, float radius, Color inner, Color outer) {
  return [=](float x, float y) {
    return platform::Lerp(inner, outer, platform::Clamp01(Vec2{x - c.x, y - c.y}.Length() / radius));
  };
}

// Takes 0xRRGGBB and ignores higher bits: 0xff8fb8 gives about 1, 0.56 and 0.72.
Color DrinkPainter::Hex(unsigned rgb, float alpha) {
  return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
}

}  // namespace content
