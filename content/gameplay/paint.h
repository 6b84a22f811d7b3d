#pragma once
// A small painter for procedural art: shapes given as signed distance
// functions in pixel space (negative inside), filled with anti-aliased
// edges and blended over an RGBA picture. The game's cups, icons, badges and
// the tap pile are painted with it once at start.
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/core/math_types.h"
#include "platform/render/image.h"

namespace content::paint {

using platform::Color;
using platform::Vec2;

// Distance from p to the shape, negative inside, in pixels.
using Sdf = std::function<float(Vec2 p)>;
// The colour at p (its alpha multiplies the coverage).
using Shade = std::function<Color(Vec2 p)>;

float Circle(Vec2 p, Vec2 centre, float radius);
float Ellipse(Vec2 p, Vec2 centre, Vec2 radii);
float RoundRect(Vec2 p, Vec2 centre, Vec2 halfSize, float radius);
float Capsule(Vec2 p, Vec2 a, Vec2 b, float radius);
// A closed polygon, either winding.
float Polygon(Vec2 p, const std::vector<Vec2>& points);
// A ring of the shape: the band of `width` along its edge, inside.
inline float Band(float d, float width) { return std::max(d, -d - width); }
inline float Union(float a, float b) { return std::min(a, b); }
inline float Subtract(float a, float b) { return std::max(a, -b); }
inline float Intersect(float a, float b) { return std::max(a, b); }

Color Mix(Color a, Color b, float t);
Color WithAlpha(Color c, float a);
Color Lighter(Color c, float amount);
Color Darker(Color c, float amount);

// The pixels a fill may touch (x1, y1 exclusive); the whole picture by default.
struct PaintBox {
  int x0 = 0, y0 = 0, x1 = 1 << 20, y1 = 1 << 20;
};

class Painter {
 public:
  Painter(int width, int height);

  int Width() const { return image_.width; }
  int Height() const { return image_.height; }

  using Box = PaintBox;
  static Box Around(Vec2 centre, float radius) {
    return {static_cast<int>(centre.x - radius) - 2, static_cast<int>(centre.y - radius) - 2,
            static_cast<int>(centre.x + radius) + 3, static_cast<int>(centre.y + radius) + 3};
  }

  // Fills the shape with a solid colour or a shading function. `soft` widens
  // the edge for glows and shadows.
  void Fill(const Sdf& sdf, Color color, float soft = 0, Box box = {});
  void Fill(const Sdf& sdf, const Shade& shade, float soft = 0, Box box = {});
  // A soft round glow; alpha falls from `color.a` at the centre to 0 at radius.
  void Glow(Vec2 centre, float radius, Color color);
  // A vertical gradient between two colours over [yTop, yBottom] (pixels, y down).
  static Shade Vertical(Color top, Color bottom, float yTop, float yBottom);

  platform::Image Take() { return std::move(image_); }
  const platform::Image& Picture() const { return image_; }
  platform::Image& Picture() { return image_; }

 private:
  void Blend(int x, int y, Color c, float coverage);
  platform::Image image_;
};

}  // namespace content::paint
