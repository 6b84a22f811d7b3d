#include "platform/ui/radial_fill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::ui {
namespace {

constexpr float kDeg = std::numbers::pi_v<float> / 180.f;

// Quadrant q spans angles [90q, 90q + 90]. Its local frame (u, v) in 0..1
// runs u along the quadrant's first edge and v along its second, so local
// angle 0 is the first edge.
Vec2 ToNormalised(int q, Vec2 uv) {
  const float u = uv.x * 0.5f, v = uv.y * 0.5f;
  switch (q) {
    case 0: return {0.5f + u, 0.5f + v};
    case 1: return {0.5f - v, 0.5f + u};
    case 2: return {0.5f - u, 0.5f - v};
    default: return {0.5f + v, 0.5f - u};
  }
}

void Emit(std::vector<Rect>& out, int q, float u0, float v0, float u1, float v1) {
  if (u1 - u0 <= 1e-6f || v1 - v0 <= 1e-6f) return;
  const Vec2 a = ToNormalised(q, {u0, v0}), b = ToNormalised(q, {u1, v1});
  out.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
}

// The wedge between local angles a0 and a1 (degrees, 0..90) of quadrant q.
void Wedge(std::vector<Rect>& out, int q, float a0, float a1, int strips) {
  if (a1 - a0 <= 1e-4f) return;
  if (a0 <= 1e-4f && a1 >= 90 - 1e-4f) {
    Emit(out, q, 0, 0, 1, 1);
    return;
  }
  const float step = 1.f / static_cast<float>(strips);
  // Below 45 degrees the wedge's edges are flatter than the diagonal:
  // columns across them stay within a strip's width of the true edge; above
  // it rows do. Where one wedge needs both, columns stop and rows start on
  // the same staircase along the diagonal, so they tile it with no seam and
  // no overlap (which would show on a translucent fill).
  if (a0 < 45) {
    const float t0 = std::tan(a0 * kDeg), t1 = std::tan(std::min(a1, 45.f) * kDeg);
    for (int i = 0; i < strips; ++i) {
      const float u = (i + 0.5f) * step;
      Emit(out, q, i * step, u * t0, (i + 1) * step, a1 > 45 ? i * step : u * t1);
    }
  }
  if (a1 > 45) {
    const float c1 = 1.f / std::tan(a1 * kDeg);
    const float c0 = 1.f / std::tan(std::max(a0, 45.f) * kDeg);
    for (int i = 0; i < strips; ++i) {
      const float v = (i + 0.5f) * step;
      Emit(out, q, a1 >= 90 - 1e-4f ? 0.f : v * c1, i * step, a0 < 45 ? (i + 1) * step : v * c0, (i + 1) * step);
    }
  }
}

}  // namespace

std::vector<Rect> RadialFillRects(float amount, RadialOrigin origin, bool clockwise, int stripsPerQuadrant) {
  std::vector<Rect> out;
  amount = Clamp01(amount);
  if (amount <= 0) return out;
  if (amount >= 1) return {{0, 0, 1, 1}};
  const int strips = std::max(1, stripsPerQuadrant);
  float start = 0;
  switch (origin) {
    case RadialOrigin::Right: start = 0; break;
    case RadialOrigin::Top: start = 90; break;
    case RadialOrigin::Left: start = 180; break;
    case RadialOrigin::Bottom: start = 270; break;
  }
  const float sweep = amount * 360;
  // As a counter-clockwise interval [lo, lo + sweep], lo in [0, 360).
  float lo = clockwise ? start - sweep : start;
  lo = std::fmod(lo + 720.f, 360.f);
  const float hi = lo + sweep;
  // The interval may run past 360: look at each quadrant over two turns.
  for (int turn = 0; turn < 2; ++turn)
    for (int q = 0; q < 4; ++q) {
      const float q0 = 90.f * q + 360.f * turn, q1 = q0 + 90;
      const float a0 = std::max(lo, q0), a1 = std::min(hi, q1);
      if (a1 > a0) Wedge(out, q, a0 - q0, a1 - q0, strips);
    }
  return out;
}

}  // namespace platform::ui
