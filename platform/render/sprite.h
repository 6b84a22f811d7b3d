#pragma once
// A picture to show in the scene: a rectangle of a texture with its size in
// world units (pixels per unit) and the point it is placed by (pivot).
// Sprites are shared and immutable once made; renderers hold them by
// std::shared_ptr, and two renderers show "the same image" when they hold
// the same sprite.
#include <memory>
#include <string>

#include "platform/core/math_types.h"
#include "platform/render/texture.h"

namespace platform {

struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  // In texture pixels, origin at the top-left corner. Empty: the whole texture.
  Rect rect{};
  float pixelsPerUnit = 100;
  Vec2 pivot{0.5f, 0.5f};

  static std::shared_ptr<const Sprite> Make(std::string name, std::shared_ptr<Texture> texture,
                                            float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f}) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    if (texture) sprite->rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite->texture = std::move(texture);
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->pivot = pivot;
    return sprite;
  }

  // Size in world units.
  Vec2 Size() const {
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return {rect.width / ppu, rect.height / ppu};
  }
  // The rectangle as texture coordinates (v = 0 at the top).
  Rect Uv() const {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
  }
};

}  // namespace platform
