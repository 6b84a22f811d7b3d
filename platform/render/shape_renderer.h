#pragma once
// A procedural shape on its object (rounded rectangle, circle or ellipse,
// ring, soft glow), drawn with the distance-field shape shader: the art of
// this game is drawn, not loaded. Size and radii are in local units.
#include <optional>

#include "platform/render/drawable.h"
#include "platform/render/shape_draw.h"

namespace platform {

struct ShapeStyle {
  ShapeKind kind = ShapeKind::RoundedRect;
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  float cornerRadius = 0;
  float outline = 0;   // > 0: a band of this width only
  float softness = 0;  // feathered edge
  Color color = Color::White();
  bool gradient = false;  // color at the top, bottomColor at the bottom
  Color bottomColor = Color::White();
};

class ShapeRenderer : public Drawable {
 public:
  ShapeRenderer() = default;
  explicit ShapeRenderer(ShapeStyle style) : style_(style) {}

  const ShapeStyle& Style() const { return style_; }
  void Style(const ShapeStyle& style) { style_ = style; }
  Color GetColor() const { return style_.color; }
  // The top colour of a gradient; the bottom colour is left alone.
  void SetColor(Color color);

  void Draw(Renderer2D& renderer, const DrawContext& context) override;
  std::optional<Rect> LocalBounds() const override;
  void ApplyAlpha(float alpha) override;

 private:
  ShapeStyle style_;
};

}  // namespace platform
