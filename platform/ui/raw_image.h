#pragma once
// RawImage: a texture shown as it is (a render target, the camera picture,
// a generated strip such as the hue bar), stretched over the element.
#include <memory>

#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace platform::ui {

class RawImage final : public Graphic {
 public:
  RawImage() : Graphic(true) {}

  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  // The part of the texture shown, in texture coordinates (v = 0 at the top).
  Rect UvRect() const { return uvRect_; }
  void UvRect(Rect uv) { uvRect_ = uv; }

  // The texture's pixel size.
  Vec2 PreferredSize() const override;
  void Draw(const UiDrawContext& context) const override;

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace platform::ui
