/*
 * Draws a texture as one tinted quad filling the element's rectangle.
 */
#include "platform/ui/raw_image.h"

#include "platform/render/quad_draw.h"
#include "platform/render/renderer2d.h"

namespace platform::ui {

Vec2 RawImage::PreferredSize() const {
  // Without a texture the preferred size is zero.
  if (!texture_) return {};
  return {static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())};
}

void RawImage::Draw(const UiDrawContext& ctx) const {
  const Color c = DrawColor(ctx.alpha);
  const Rect r = ctx.rect;
  if (c.a <= 0 || r.width <= 0 || r.height <= 0) return;
  QuadDraw q;
  // The quad is placed by its centre: a 200 by 100 rectangle at the origin moves to (100, 50).
  q.transform = ctx.toScreen * Affine2::Translate({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
  q.size = {r.width, r.height};
  q.texture = texture_.get();
  q.uv = uvRect_;
  q.color = c;
  ctx.renderer.Draw(q);
}

}  // namespace platform::ui
