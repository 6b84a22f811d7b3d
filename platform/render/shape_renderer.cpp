/*
 * Copies a stored style, together with the world transform and sort key of the draw context, into
 * a ShapeDraw for the renderer.
 */
#include "platform/render/shape_renderer.h"

#include "platform/render/renderer2d.h"

namespace platform {

void ShapeRenderer::SetColor(Color color) { style_.color = color; }

void ShapeRenderer::ApplyAlpha(float alpha) {
  // Replaces both alphas instead of multiplying them, so a gradient whose ends differed in alpha
  // becomes uniform.
  style_.color.a = alpha;
  style_.bottomColor.a = alpha;
}

void ShapeRenderer::Draw(Renderer2D& renderer, const DrawContext& context) {
  // A gradient is skipped only when both ends are invisible; one fading from alpha 0 to 1 is still
  // drawn.
  if (style_.color.a <= 0 && (!style_.gradient || style_.bottomColor.a <= 0)) return;
  ShapeDraw shape;
  shape.transform = context.world;
  shape.size = style_.size;
  shape.pivot = style_.pivot;
  shape.kind = style_.kind;
  shape.cornerRadius = style_.cornerRadius;
  shape.outline = style_.outline;
  shape.softness = style_.softness;
  shape.color = style_.color;
  shape.gradient = style_.gradient;
  shape.bottomColor = style_.bottomColor;
  shape.sortKey = context.sortKey;
  renderer.Draw(shape);
}

std::optional<Rect> ShapeRenderer::LocalBounds() const {
  // Size 4 x 2 with a centred pivot gives {-2, -1, 4, 2}.
  return Rect{-style_.pivot.x * style_.size.x, -style_.pivot.y * style_.size.y, style_.size.x, style_.size.y};
}

}  // namespace platform
