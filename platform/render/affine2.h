#pragma once
// 2-D affine transform (rotation, scale, shear and translation), the matrix
// every draw call and camera works with. Column-vector convention:
//
//   | a  c  tx |   | x |
//   | b  d  ty | * | y |
//                  | 1 |
//
// A * B applies B first, then A (parent * child, projection * world).
#include <cmath>
#include <numbers>

#include "platform/core/math_types.h"

namespace platform {

struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine2 Identity() { return {}; }
  static constexpr Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static Affine2 RotateDegrees(float degrees) {
    const float r = degrees * (std::numbers::pi_v<float> / 180.f);
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // Translate * Rotate * Scale, the order a scene transform composes in.
  static Affine2 TRS(Vec2 position, float degrees, Vec2 scale) {
    const float r = degrees * (std::numbers::pi_v<float> / 180.f);
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
  }

  constexpr Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  constexpr float Determinant() const { return a * d - b * c; }
  // A singular matrix (zero scale) inverts to the identity rather than to NaNs.
  constexpr Affine2 Inverse() const {
    const float det = Determinant();
    if (det == 0) return {};
    const float inv = 1.f / det;
    const float ia = d * inv, ib = -b * inv, ic = -c * inv, id = a * inv;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  constexpr bool operator==(const Affine2&) const = default;
};

}  // namespace platform
