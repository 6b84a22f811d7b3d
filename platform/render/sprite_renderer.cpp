/*
 * Works out one local rectangle from the sprite or the explicit size, and uses it for both drawing
 * and bounds so that the two agree.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/renderer2d.h"

namespace platform {

Rect SpriteRenderer::LocalRect() const {
  if (!HasImage() && !size_) return {};
  // An explicit size wins over the sprite's own: 200 x 100 pixels at 100 per unit gives 2 x 1, or
  // {-1, -0.5, 2, 1} when centred.
  const Vec2 size = size_ ? *size_ : sprite_->Size();
  const Vec2 pivot = HasImage() ? sprite_->pivot : Vec2{0.5f, 0.5f};
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void SpriteRenderer::Draw(Renderer2D& renderer, const DrawContext& context) {
  const Rect local = LocalRect();
  if (local.width == 0 || local.height == 0 || color_.a <= 0) return;
  QuadDraw quad;
  quad.transform = context.world;
  quad.size = {local.width, local.height};
  quad.pivot = HasImage() ? sprite_->pivot : Vec2{0.5f, 0.5f};
  if (HasImage()) {
    // The quad gets a bare pointer; ownership stays with the sprite.
    quad.texture = sprite_->texture.get();
    quad.uv = sprite_->Uv();
  }
  quad.color = color_;
  quad.flipX = flipX_;
  quad.flipY = flipY_;
  quad.sortKey = context.sortKey;
  renderer.Draw(quad);
}

std::optional<Rect> SpriteRenderer::LocalBounds() const {
  const Rect local = LocalRect();
  if (local.width == 0 && local.height == 0) return std::nullopt;
  return local;
}

}  // namespace platform
