#pragma once
// The drink screen's procedural art is built from shapes that combine:
// signed distances (pixels, negative inside) joined, cut, grown and turned
// before they are filled, outlined or shaded. The pixels themselves are
// paint::Painter's (content/gameplay/paint.h), which the cups and icons use
// directly.
//
//   ShapePainter p(128, 128);
//   auto body = ShapePainter::Circle({64, 64}, 50);
//   p.Fill(ShapePainter::Grow(body, 6), {1, 1, 1, 1});          // sticker border
//   p.Fill(body, ShapePainter::Vertical({1, .6f, .7f, 1}, {1, .4f, .5f, 1}, 14, 114));
//
// Coordinates are pixels, origin top-left, y down (as pictures are stored).
#include <functional>
#include <vector>

#include "content/gameplay/paint.h"
#include "platform/core/math_types.h"
#include "platform/render/image.h"

namespace content::gameplay {

class ShapePainter {
 public:
  using Shape = std::function<float(float x, float y)>;
  using Paint = std::function<platform::Color(float x, float y)>;

  ShapePainter(int width, int height);

  int Width() const { return painter_.Width(); }
  int Height() const { return painter_.Height(); }
  platform::Image& Picture() { return painter_.Picture(); }
  platform::Image Take() { return painter_.Take(); }

  void Fill(const Shape& shape, platform::Color color);
  void Fill(const Shape& shape, const Paint& paint);
  // A band `width` pixels wide centred on the shape's edge.
  void Stroke(const Shape& shape, float width, platform::Color color);
  // Draws inside `clip` only (a highlight that must not leave the body).
  void FillClipped(const Shape& shape, const Shape& clip, platform::Color color);
  // A soft round glow; alpha falls from `color.a` at the centre to 0 at radius.
  void Glow(platform::Vec2 centre, float radius, platform::Color color) { painter_.Glow(centre, radius, color); }

  // --- shapes -------------------------------------------------------------------
  static Shape Circle(platform::Vec2 centre, float radius);
  static Shape Ellipse(platform::Vec2 centre, platform::Vec2 radii);
  static Shape RoundedBox(platform::Vec2 centre, platform::Vec2 halfSize, float corner);
  // A star with `points` tips between the two radii, the first tip up.
  static Shape Star(platform::Vec2 centre, float outer, float inner, int points, float roundness = 0);
  // `height` pixels from the tip to the top of the lobes (about as wide).
  static Shape Heart(platform::Vec2 centre, float height);
  // Any simple polygon (points in order).
  static Shape Polygon(std::vector<platform::Vec2> points);
  // A ring sector (a fruit segment): between radii, between angles (degrees, 0 = right, counter-clockwise on screen).
  static Shape Sector(platform::Vec2 centre, float inner, float outer, float fromDegrees, float toDegrees);
  static Shape Capsule(platform::Vec2 a, platform::Vec2 b, float radius);
  static Shape Union(Shape a, Shape b);
  static Shape Intersect(Shape a, Shape b);
  static Shape Subtract(Shape a, Shape cut);
  static Shape Grow(Shape shape, float pixels);
  static Shape Rotated(Shape shape, platform::Vec2 centre, float degrees);

  // --- paints -------------------------------------------------------------------
  static Paint Solid(platform::Color color);
  // `top` at y0, `bottom` at y1.
  static Paint Vertical(platform::Color top, platform::Color bottom, float y0, float y1);
  static Paint Radial(platform::Vec2 centre, float radius, platform::Color inner, platform::Color outer);

  static platform::Color Hex(unsigned rgb, float alpha = 1);

 private:
  paint::Painter painter_;
};

}  // namespace content::gameplay
