#pragma once
// A procedural shape for Renderer2D::Draw, edged by a distance field so it
// stays smooth at any scale: rounded rectangles (buttons, cups, panels),
// circles and ellipses (bubbles, pearls), rings, and soft glows or shadows.
//
// Geometry works like QuadDraw (size, pivot, transform); the shape fills the
// quad. Non-uniform transform scale stretches the shape with the quad.
#include <cstdint>

#include "platform/core/math_types.h"
#include "platform/render/affine2.h"
#include "platform/render/quad_draw.h"

namespace platform {

enum class ShapeKind { RoundedRect, Ellipse };

struct ShapeDraw {
  Affine2 transform{};
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  ShapeKind kind = ShapeKind::RoundedRect;
  // Corner radius in local units, clamped to half the shorter side (which
  // makes a pill; a square with that radius is a circle).
  float cornerRadius = 0;
  // > 0: only a band this thick inside the edge is drawn (a ring or frame).
  float outline = 0;
  // Feathers the edge inward over this many local units (glows, shadows).
  float softness = 0;
  Color color = Color::White();
  bool gradient = false;  // then `color` is the top and `bottomColor` the bottom
  Color bottomColor = Color::White();
  // Optional picture inside the shape (masked by it), e.g. a pattern.
  const Texture* texture = nullptr;
  Rect uv{0, 0, 1, 1};
  int64_t sortKey = 0;
  BlendMode blend = BlendMode::Alpha;
};

}  // namespace platform
