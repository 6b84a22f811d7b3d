#pragma once
// Shows a sprite on its object: tinted, flippable, sorted by sorting order.
//
// Without a sprite nothing is drawn ("shows no image"), unless a size is
// set, in which case a solid rectangle of the colour is drawn (handy for
// plain backgrounds). A size also stretches the sprite to that many world
// units.
#include <memory>
#include <optional>

#include "platform/render/drawable.h"
#include "platform/render/sprite.h"

namespace platform {

class SpriteRenderer : public Drawable {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::shared_ptr<const Sprite> sprite) : sprite_(std::move(sprite)) {}

  const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  bool HasImage() const { return sprite_ && sprite_->texture; }

  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool FlipX() const { return flipX_; }
  void FlipX(bool flip) { flipX_ = flip; }
  bool FlipY() const { return flipY_; }
  void FlipY(bool flip) { flipY_ = flip; }

  // Draw size in local units; unset: the sprite's own size.
  std::optional<Vec2> Size() const { return size_; }
  void Size(std::optional<Vec2> size) { size_ = size; }
  // The local rectangle drawn (pivot at the origin); empty with nothing to draw.
  Rect LocalRect() const;

  void Draw(Renderer2D& renderer, const DrawContext& context) override;
  std::optional<Rect> LocalBounds() const override;
  void ApplyAlpha(float alpha) override { color_.a = alpha; }

 private:
  std::shared_ptr<const Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false, flipY_ = false;
  std::optional<Vec2> size_;
};

}  // namespace platform
