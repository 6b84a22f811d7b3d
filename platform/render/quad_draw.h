#pragma once
// One textured, tinted quad for Renderer2D::Draw.
//
// The quad spans `size` in its local space with `pivot` (0..1 of the size)
// at the local origin; `transform` places the local space in the world.
// Pointers are borrowed: the texture and shader must live until
// Renderer2D::End().
#include <cstdint>

#include "platform/core/math_types.h"
#include "platform/render/affine2.h"

namespace platform {

class Texture;
class ShaderProgram;

enum class BlendMode { Alpha, Additive, Opaque };

struct QuadDraw {
  Affine2 transform{};
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  const Texture* texture = nullptr;  // nullptr draws solid colour
  Rect uv{0, 0, 1, 1};               // v = 0 at the picture's top row
  Color color = Color::White();
  // With `gradient`, `color` is the top edge and `bottomColor` the bottom.
  bool gradient = false;
  Color bottomColor = Color::White();
  bool flipX = false;
  bool flipY = false;
  // Lower keys draw first; equal keys keep submission order.
  int64_t sortKey = 0;
  BlendMode blend = BlendMode::Alpha;
  const ShaderProgram* shader = nullptr;  // from Renderer2D::CreateShader, or the built-in one
};

}  // namespace platform
