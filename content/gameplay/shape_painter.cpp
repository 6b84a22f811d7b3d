/*
 * Draws shapes described as signed distance functions: a shape returns a negative number inside,
 * zero on its edge and a positive number outside, in pixels. The static builders return such
 * functions, and the combining ones wrap them in new functions, so nothing is drawn until Fill
 * hands the result to painter_. Colours work the same way, as functions of position. The y axis
 * points down, which decides the signs in Star, Heart, Sector and Rotated.
 */
#include "content/gameplay/shape_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::gameplay {

using platform::Color;
using platform::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

}  // namespace

ShapePainter::ShapePainter(int width, int height) : painter_(width, height) {}

void ShapePainter::Fill(const Shape& shape, Color color) {
  // The lambda holds the shape by reference, which requires painter_ to be done with it when Fill
  // returns.
  painter_.Fill([&shape](Vec2 p) { return shape(p.x, p.y); }, color);
}

void ShapePainter::Fill(const Shape& shape, const Paint& paint) {
  painter_.Fill([&shape](Vec2 p) { return shape(p.x, p.y); }, [&paint](Vec2 p) { return paint(p.x, p.y); });
}

void ShapePainter::Stroke(const Shape& shape, float width, Color color) {
  // The absolute distance turns the edge into a band centred on it: a width of 4 covers 2 pixels
  // on either side.
  Fill([shape, width](float x, float y) { return std::fabs(shape(x, y)) - width * 0.5f; }, color);
}

void ShapePainter::FillClipped(const Shape& shape, const Shape& clip, Color color) {
  Fill(Intersect(shape, clip), color);
}

ShapePainter::Shape ShapePainter::Circle(Vec2 c, float r) {
  return [c, r](float x, float y) { return paint::Circle({x, y}, c, r); };
}

ShapePainter::Shape ShapePainter::Ellipse(Vec2 c, Vec2 r) {
  return [c, r](float x, float y) {
    const Vec2 p{x - c.x, y - c.y};
    const float k0 = Vec2{p.x / r.x, p.y / r.y}.Length();
    const float k1 = Vec2{p.x / (r.x * r.x), p.y / (r.y * r.y)}.Length();
    // Scales the normalised distance back to pixels; it is exact on the axes and an estimate
    // between them. For radii (4, 2) and a point 6 to the right, k0 is 1.5 and k1 is 0.375, giving
    // 2. At the centre k1 is zero, so the smaller radius is used. Both radii must be non-zero.
    return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(r.x, r.y);
  };
}

ShapePainter::Shape ShapePainter::RoundedBox(Vec2 c, Vec2 h, float corner) {
  return [c, h, corner](float x, float y) { return paint::RoundRect({x, y}, c, h, corner); };
}

ShapePainter::Shape ShapePainter::Polygon(std::vector<Vec2> v) {
  return [v = std::move(v)](float x, float y) { return paint::Polygon({x, y}, v); };
}

ShapePainter::Shape ShapePainter::Star(Vec2 c, float outer, float inner, int points, float roundness) {
  std::vector<Vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    // Radii are reduced by roundness and Grow adds it back, so the tips are rounded but still
    // reach outer: 10 with roundness 2 puts the corner at 8.
    const float r = (i % 2 == 0 ? outer : inner) - roundness;
    // Starts at -90 degrees, so the first tip points up.
    const float a = -kPi / 2 + kPi * i / points;
    v.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return Grow(Polygon(std::move(v)), roundness);
}

ShapePainter::Shape ShapePainter::Heart(Vec2 c, float height) {
  // The unit heart has its tip at (0, 0) and its lobes up to about 1.1.
  const float size = height / 1.1f;
  return [c, size](float x, float y) {
    // Mirrors the left half onto the right, flips y and centres the heart on c: at height 110,
    // size is 100 and the tip lies 55 below c.
    Vec2 p{std::fabs(x - c.x) / size, (c.y - y) / size + 0.55f};
    // Above this diagonal the edge is the lobe's circle; below it, the nearer of the notch at (0,
    // 1) and the slanted side.
    if (p.y + p.x > 1) return (Vec2{p.x - 0.25f, p.y - 0.75f}.Length() - std::sqrt(2.f) / 4) * size;
    const float m = 0.5f * std::max(p.x + p.y, 0.f);
    const float d = std::min(Dot(p - Vec2{0, 1}, p - Vec2{0, 1}), Dot(p - Vec2{m, m}, p - Vec2{m, m}));
    return std::sqrt(d) * (p.x - p.y > 0 ? 1.f : -1.f) * size;
  };
}

ShapePainter::Shape ShapePainter::Sector(Vec2 c, float inner, float outer, float fromDegrees, float toDegrees) {
  const float mid = (fromDegrees + toDegrees) * 0.5f * kPi / 180;
  const float half = std::fabs(toDegrees - fromDegrees) * 0.5f * kPi / 180;
  return [=](float x, float y) {
    // Flipping y makes angles run counter-clockwise from the right, so 90 degrees points up.
    const Vec2 p{x - c.x, c.y - y};
    const float r = p.Length();
    const float ring = std::max(r - outer, inner - r);
    // The difference is wrapped so that sectors may cross the seam: for 350 to 370, a point at
    // angle 0 is 360 off the middle and wraps to 0.
    float delta = std::atan2(p.y, p.x) - mid;
    while (delta > kPi) delta -= 2 * kPi;
    while (delta < -kPi) delta += 2 * kPi;
    const float off = std::fabs(delta) - half;
    // This is the distance to the straight side. The clamp stops the sine from shrinking again
    // past 90 degrees, where the centre is nearest.
    const float wedge = r * std::sin(Clamp(off, -kPi / 2, kPi / 2));
    return std::max(ring, wedge);
  };
}

ShapePainter::Shape ShapePainter::Capsule(Vec2 a, Vec2 b, float radius) {
  return [a, b, radius](float x, float y) { return paint::Capsule({x, y}, a, b, radius); };
}

ShapePainter::Shape ShapePainter::Union(Shape a, Shape b) {
  return [a, b](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

ShapePainter::Shape ShapePainter::Intersect(Shape a, Shape b) {
  return [a, b](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

ShapePainter::Shape ShapePainter::Subtract(Shape a, Shape cut) {
  // Negating the cut swaps its inside and outside, so this is an intersection with everything
  // outside it.
  return [a, cut](float x, float y) { return std::max(a(x, y), -cut(x, y)); };
}

ShapePainter::Shape ShapePainter::Grow(Shape shape, float pixels) {
  return [shape, pixels](float x, float y) { return shape(x, y) - pixels; };
}

ShapePainter::Shape ShapePainter::Rotated(Shape shape, Vec2 c, float degrees) {
  // The sample point is turned backwards, which turns the shape clockwise on screen for positive
  // degrees.
  const float a = -degrees * kPi / 180, cs = std::cos(a), sn = std::sin(a);
  return [shape, c, cs, sn](float x, float y) {
    const float dx = x - c.x, dy = y - c.y;
    return shape(c.x + dx * cs - dy * sn, c.y + dx * sn + dy * cs);
  };
}

ShapePainter::Paint ShapePainter::Solid(Color color) {
  return [color](float, float) { return color; };
}

ShapePainter::Paint ShapePainter::Vertical(Color top, Color bottom, float y0, float y1) {
  // Outside y0 to y1 the end colours continue flat; the two must differ, as their difference is
  // the divisor.
  return [=](float, float y) { return platform::Lerp(top, bottom, platform::Clamp01((y - y0) / (y1 - y0))); };
}

ShapePainter::Paint ShapePainter::Radial(Vec2 c, float radius, Color inner, Color outer) {
  return [=](float x, float y) {
    return platform::Lerp(inner, outer, platform::Clamp01(Vec2{x - c.x, y - c.y}.Length() / radius));
  };
}

Color ShapePainter::Hex(unsigned rgb, float alpha) {
  // 0xFF8000 gives 1, about 0.502 and 0; bits above the lowest 24 are ignored.
  return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
}

}  // namespace content::gameplay
