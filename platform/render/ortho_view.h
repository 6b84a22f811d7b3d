#pragma once
// The view of an orthographic 2-D camera: where it looks, how much of the
// world it shows and on how many pixels. Converts between world points and
// screen pixels and makes the matrix the renderer draws with.
//
// Screen pixels have their origin at the bottom-left corner, y up (GL's
// convention; the input layer converts window coordinates to it).
#include <algorithm>

#include "platform/core/math_types.h"
#include "platform/render/affine2.h"

namespace platform {

struct OrthoView {
  Vec2 position{};
  // Half of the visible height in world units.
  float size = 5;
  int pixelWidth = 1080;
  int pixelHeight = 1920;
  // A turn of the drawn world about `turnPivot` (degrees, clockwise on
  // screen). Only WorldToClip and WorldRect see it: the point conversions
  // stay those of the upright view.
  float turnDegrees = 0;
  Vec2 turnPivot{};

  float Aspect() const { return pixelHeight > 0 ? static_cast<float>(pixelWidth) / pixelHeight : 1.f; }
  float HalfWidth() const { return size * Aspect(); }

  // What the renderer draws with, turn included.
  Affine2 WorldToClip() const { return UprightWorldToClip() * Turn(); }
  Affine2 UprightWorldToClip() const {
    const float s = size > 0 ? size : 1e-6f;
    return Affine2::Scale({1.f / (s * Aspect()), 1.f / s}) * Affine2::Translate({-position.x, -position.y});
  }
  // Moves the world as drawn: clockwise about the pivot.
  Affine2 Turn() const {
    if (turnDegrees == 0) return Affine2::Identity();
    return Affine2::Translate(turnPivot) * Affine2::RotateDegrees(-turnDegrees) *
           Affine2::Translate({-turnPivot.x, -turnPivot.y});
  }
  Vec2 WorldToScreen(Vec2 world) const {
    const Vec2 clip = UprightWorldToClip().Apply(world);
    return {(clip.x + 1) * 0.5f * pixelWidth, (clip.y + 1) * 0.5f * pixelHeight};
  }
  Vec2 ScreenToWorld(Vec2 screen) const {
    const float w = std::max(pixelWidth, 1), h = std::max(pixelHeight, 1);
    const Vec2 clip{screen.x / w * 2 - 1, screen.y / h * 2 - 1};
    return {position.x + clip.x * HalfWidth(), position.y + clip.y * size};
  }
  // The world rectangle the view shows (for culling); with a turn, the box
  // around the turned screen.
  Rect WorldRect() const {
    const Rect upright{position.x - HalfWidth(), position.y - size, 2 * HalfWidth(), 2 * size};
    if (turnDegrees == 0) return upright;
    const Affine2 back = Turn().Inverse();
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec2 corner :
         {Vec2{upright.x, upright.y}, Vec2{upright.x + upright.width, upright.y},
          Vec2{upright.x, upright.y + upright.height}, Vec2{upright.x + upright.width, upright.y + upright.height}}) {
      const Vec2 p = back.Apply(corner);
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
  }

  // Pixel coordinates (origin bottom-left) to clip space: for screen-space
  // overlays such as the UI canvas.
  static Affine2 PixelToClip(int width, int height) {
    const float w = static_cast<float>(std::max(width, 1)), h = static_cast<float>(std::max(height, 1));
    return {2.f / w, 0, 0, 2.f / h, -1, -1};
  }
};

}  // namespace platform
