#pragma once
// A scene transform as a 2-D matrix, and bounds of transformed rectangles.
#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/affine2.h"

namespace platform {

inline Affine2 LocalMatrix(const Transform& t) {
  const Vec3 p = t.LocalPosition();
  const Vec3 s = t.LocalScale();
  return Affine2::TRS({p.x, p.y}, t.LocalRotation(), {s.x, s.y});
}

// Parent chain included; handles non-uniform parent scale (shear) exactly.
inline Affine2 WorldMatrix(const Transform& t) {
  Affine2 m = LocalMatrix(t);
  for (const GameObject* parent = t.Owner().Parent(); parent; parent = parent->Parent())
    m = LocalMatrix(parent->GetTransform()) * m;
  return m;
}

// Axis-aligned bounds of a local rectangle after the transform.
inline Rect TransformedBounds(const Affine2& m, Rect local) {
  const Vec2 corners[4] = {m.Apply({local.x, local.y}), m.Apply({local.x + local.width, local.y}),
                           m.Apply({local.x, local.y + local.height}),
                           m.Apply({local.x + local.width, local.y + local.height})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vec2& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

inline bool Overlaps(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

}  // namespace platform
