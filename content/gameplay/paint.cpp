/*
 * Measures shapes as signed distances in pixels and turns those distances into coverage, which is
 * blended over one RGBA picture. The painter asks the shape function for the distance at the
 * middle of each pixel in its box, calls the shade only where the shape reaches, and hands both to
 * the blend step. The picture starts fully transparent and keeps plain, not premultiplied, colour,
 * so later fills lie over earlier ones and call order decides what shows.
 */
#include "content/gameplay/paint.h"

#include <algorithm>
#include <cmath>

namespace content::paint {

namespace {
float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
}  // namespace

float Circle(Vec2 p, Vec2 centre, float radius) { return Length(p - centre) - radius; }

float Ellipse(Vec2 p, Vec2 centre, Vec2 radii) {
  // A good approximation away from very flat ellipses, which is all the art needs.
  const Vec2 q{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
  const float k = Length(q);
  // Scaling by the smaller radius reads short along the long axis: with radii 20 and 10, a point
  // 30 along x gives 5, though the edge is 10 away.
  return (k - 1) * std::min(radii.x, radii.y);
}

float RoundRect(Vec2 p, Vec2 centre, Vec2 halfSize, float radius) {
  const Vec2 d{std::abs(p.x - centre.x) - halfSize.x + radius, std::abs(p.y - centre.y) - halfSize.y + radius};
  const Vec2 outside{std::max(d.x, 0.f), std::max(d.y, 0.f)};
  // The first term measures outside the inner box, the second inside it. With half size 10 and
  // radius 4, the centre gives 0 - 6 - 4 = -10.
  return Length(outside) + std::min(std::max(d.x, d.y), 0.f) - radius;
}

float Capsule(Vec2 p, Vec2 a, Vec2 b, float radius) {
  const Vec2 pa = p - a, ba = b - a;
  // The floor on the divisor lets a and b coincide; the capsule is then a circle.
  const float h = std::clamp(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-6f), 0.f, 1.f);
  return Length(pa - ba * h) - radius;
}

float Polygon(Vec2 p, const std::vector<Vec2>& v) {
  // Too few points make no area, and the huge distance keeps every pixel unfilled.
  if (v.size() < 3) return 1e9f;
  float d = Dot(p - v[0], p - v[0]);
  bool inside = false;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const Vec2 e = v[j] - v[i];
    const Vec2 w = p - v[i];
    const float h = std::clamp(Dot(w, e) / std::max(Dot(e, e), 1e-6f), 0.f, 1.f);
    const Vec2 b = w - e * h;
    d = std::min(d, Dot(b, b));
    const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    // An edge crossed by the sideways ray flips the state in either direction, which is why both
    // windings work.
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
  }
  return (inside ? -1.f : 1.f) * std::sqrt(d);
}

Color Mix(Color a, Color b, float t) { return platform::Lerp(a, b, std::clamp(t, 0.f, 1.f)); }
Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
Color Lighter(Color c, float amount) {
  const Color l = Mix(c, Color::White(), amount);
  return {l.r, l.g, l.b, c.a};
}
Color Darker(Color c, float amount) {
  const Color d = Mix(c, {0.15f, 0.1f, 0.2f, 1}, amount);
  return {d.r, d.g, d.b, c.a};
}

Painter::Painter(int width, int height) : image_(platform::Image::Blank(width, height, 4, 0)) {}

void Painter::Fill(const Sdf& sdf, Color color, float soft, Box box) {
  Fill(
      sdf, [color](Vec2) { return color; }, soft, box);
}

void Painter::Fill(const Sdf& sdf, const Shade& shade, float soft, Box box) {
  const float edge = 0.5f + soft;
  const int x0 = std::max(0, box.x0), y0 = std::max(0, box.y0);
  const int x1 = std::min(image_.width, box.x1), y1 = std::min(image_.height, box.y1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Vec2 p{x + 0.5f, y + 0.5f};
      const float d = sdf(p);
      if (d >= edge) continue;
      // Coverage is 1 at -edge, 0.5 on the outline and 0 at +edge; a soft of 3 spreads the ramp
      // over 7 pixels.
      const float coverage = std::clamp((edge - d) / (2 * edge), 0.f, 1.f);
      Blend(x, y, shade(p), coverage);
    }
  }
}

void Painter::Glow(Vec2 centre, float radius, Color color) {
  const Box box = Around(centre, radius);
  const int x0 = std::max(0, box.x0), y0 = std::max(0, box.y0);
  const int x1 = std::min(image_.width, box.x1), y1 = std::min(image_.height, box.y1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const float d = Length(Vec2{x + 0.5f - centre.x, y + 0.5f - centre.y}) / radius;
      if (d < 1) Blend(x, y, color, (1 - d) * (1 - d));
    }
}

Shade Painter::Vertical(Color top, Color bottom, float yTop, float yBottom) {
  // The divisor is at least 1, so equal ends cannot divide by zero.
  return [=](Vec2 p) { return Mix(top, bottom, (p.y - yTop) / std::max(yBottom - yTop, 1.f)); };
}

void Painter::Blend(int x, int y, Color c, float coverage) {
  uint8_t* px = image_.Pixel(x, y);
  const float sa = std::clamp(c.a * coverage, 0.f, 1.f);
  const float da = px[3] / 255.f;
  const float oa = sa + da * (1 - sa);
  auto channel = [&](float s, uint8_t d) {
    if (oa <= 0) return uint8_t{0};
    // Dividing by the resulting alpha keeps colour undimmed: half-covered white over an empty
    // pixel stays white with alpha 128.
    const float v = (s * sa + (d / 255.f) * da * (1 - sa)) / oa;
    return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
  };
  px[0] = channel(c.r, px[0]);
  px[1] = channel(c.g, px[1]);
  px[2] = channel(c.b, px[2]);
  px[3] = static_cast<uint8_t>(oa * 255.f + 0.5f);
}

}  // namespace content::paint
