/*
 * Paints the wallpapers pixel by pixel from formulas. A table row gives the colours, the pattern
 * and the sprinkle seed; PaintWallpaper lays down the gradient, lets PaintPattern add the pattern,
 * then scatters sprinkles and ends with bubbles at fixed places, so later layers lie over earlier
 * ones. Shapes are functions that return a signed distance in pixels, negative inside. No state is
 * kept between calls, so an index gives the same picture again.
 */
#include "content/home/home_wallpapers.h"

#include <cmath>
#include <cstdint>

#include "content/gameplay/paint.h"

namespace content::home {

namespace {

using paint::Painter;
using platform::Color;
using platform::Vec2;

// In pixels: at kWallpaperPpu = 36 a picture spans 10 by about 17.8 world units. The bubble
// centres in PaintWallpaper are written for this size.
constexpr int kWidth = 360, kHeight = 640;
constexpr float kPi = 3.14159265f;

enum class Pattern { CandyStripes, PolkaDots, Waves, Gingham };

struct Wallpaper {
  Color top, bottom;
  Pattern pattern;
  Color patternColor;
  Color sprinkles[5];
  uint32_t seed;  // where the sprinkles fall
};

// The row number is the wallpaper's index, and row 0 also serves indices out of range. Raising
// kWallpapers without adding a row still compiles but leaves a blank look.
const Wallpaper kWallpaperLooks[kWallpapers] = {
    {{1.f, 0.86f, 0.84f, 1},
     {0.80f, 0.88f, 1.f, 1},
     Pattern::CandyStripes,
     {1, 1, 1, 0.10f},
     {{1.f, 0.62f, 0.74f, 0.55f},
      {0.62f, 0.9f, 0.8f, 0.55f},
      {0.62f, 0.8f, 0.98f, 0.55f},
      {1.f, 0.85f, 0.5f, 0.55f},
      {0.8f, 0.7f, 0.96f, 0.55f}},
     7},
    {{0.86f, 0.97f, 0.86f, 1},
     {1.f, 0.96f, 0.86f, 1},
     Pattern::PolkaDots,
     {1, 1, 1, 0.30f},
     {{0.55f, 0.82f, 0.55f, 0.55f},
      {1.f, 0.72f, 0.78f, 0.55f},
      {0.98f, 0.86f, 0.55f, 0.55f},
      {0.6f, 0.85f, 0.9f, 0.55f},
      {0.75f, 0.9f, 0.6f, 0.55f}},
     19},
    {{1.f, 0.84f, 0.70f, 1},
     {1.f, 0.95f, 0.72f, 1},
     Pattern::Waves,
     {1, 1, 1, 0.16f},
     {{1.f, 0.58f, 0.45f, 0.55f},
      {1.f, 0.78f, 0.35f, 0.55f},
      {0.98f, 0.55f, 0.65f, 0.55f},
      {0.6f, 0.85f, 0.7f, 0.55f},
      {1.f, 1.f, 1.f, 0.6f}},
     31},
    {{0.84f, 0.84f, 1.f, 1},
     {0.80f, 0.93f, 1.f, 1},
     Pattern::Gingham,
     {1, 1, 1, 0.14f},
     {{0.55f, 0.6f, 0.95f, 0.55f},
      {0.8f, 0.62f, 0.95f, 0.55f},
      {1.f, 0.7f, 0.85f, 0.55f},
      {0.55f, 0.85f, 0.95f, 0.55f},
      {1.f, 1.f, 1.f, 0.6f}},
     43},
};

Vec2 Rotate(Vec2 v, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

void PaintPattern(Painter& p, Pattern pattern, Color color) {
  switch (pattern) {
    case Pattern::CandyStripes:
      p.Fill(
          [](Vec2 q) {
            // Adding 4000 keeps fmod's input positive over the picture. The stripe is t from 20 to
            // 44, so 24 of every 64 pixels, measured along the diagonal.
            const float t = std::fmod(q.x * 0.7f + q.y * 0.7f + 4000.f, 64.f);
            return std::abs(t - 32.f) - 12.f;
          },
          color, 3);
      break;
    case Pattern::PolkaDots:
      // Rows of dots, every other row shifted by half a step.
      p.Fill(
          [](Vec2 q) {
            constexpr float step = 48;
            // For y = 60 the row is 1, its centre line is y = 72, and the half-step shift puts
            // dots at x = 0, 48 and so on; row 0 has them at 24, 72.
            const float row = std::floor(q.y / step);
            const float shift = std::fmod(row, 2.f) == 0 ? 0 : step * 0.5f;
            const float cx = std::fmod(q.x + shift + step * 100, step) - step * 0.5f;
            const float cy = q.y - (row + 0.5f) * step;
            return std::sqrt(cx * cx + cy * cy) - 9.f;
          },
          color, 1.5f);
      break;
    case Pattern::Waves:
      p.Fill(
          [](Vec2 q) {
            // The sine repeats after 120 pixels, so the width of 360 holds three whole waves.
            const float y = q.y + 9.f * std::sin(q.x * 2 * kPi / 120.f);
            const float t = std::fmod(y + 4000.f, 56.f);
            return std::abs(t - 28.f) - 9.f;
          },
          color, 2);
      break;
    case Pattern::Gingham:
      // Two sets of bands crossing: where they cross the colour doubles.
      p.Fill([](Vec2 q) { return std::abs(std::fmod(q.x + 4000.f, 60.f) - 30.f) - 13.f; }, color, 1.5f);
      p.Fill([](Vec2 q) { return std::abs(std::fmod(q.y + 4000.f, 60.f) - 30.f) - 13.f; }, color, 1.5f);
      break;
  }
}

}  // namespace

platform::Image PaintWallpaper(int index) {
  const Wallpaper& look = kWallpaperLooks[index >= 0 && index < kWallpapers ? index : 0];
  constexpr int w = kWidth, h = kHeight;
  Painter p(w, h);
  p.Fill([](Vec2) { return -1.f; }, Painter::Vertical(look.top, look.bottom, 0, h));
  PaintPattern(p, look.pattern, look.patternColor);
  uint32_t seed = look.seed;
  // A linear congruential generator; unsigned overflow wraps by design. It uses the middle bits
  // because the lowest ones repeat quickly, and yields 0 to 1 inclusive.
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>((seed >> 8) & 0xFFFF) / 65535.f;
  };
  for (int i = 0; i < 46; ++i) {
    // Braces fix the order of the two draws, x before y; with another order the sprinkles would
    // move.
    const Vec2 c{next() * w, next() * h};
    // Half a turn covers every direction, as a capsule looks the same from both ends.
    const float a = next() * kPi;
    const Vec2 d = Rotate({5, 0}, a);
    const Color col = look.sprinkles[i % 5];
    // The capsule reaches 5 + 2.2 = 7.2 pixels from its centre, so the painted area of 9 does not
    // cut it.
    p.Fill([=](Vec2 q) { return paint::Capsule(q, c - d, c + d, 2.2f); }, col, 0, Painter::Around(c, 9));
  }
  const Vec2 bubbles[] = {{52, 96}, {318, 150}, {296, 470}, {70, 560}, {190, 60}};
  const float radii[] = {30, 20, 36, 24, 14};
  for (int i = 0; i < 5; ++i) {
    const Vec2 c = bubbles[i];
    const float r = radii[i];
    p.Fill([=](Vec2 q) { return paint::Circle(q, c, r); }, Color{1, 1, 1, 0.18f}, 2, Painter::Around(c, r + 4));
    p.Fill([=](Vec2 q) { return paint::Band(paint::Circle(q, c, r), 2.5f); }, Color{1, 1, 1, 0.5f}, 0,
           Painter::Around(c, r + 4));
    p.Fill(
        [=](Vec2 q) {
          // The glint stays inside the bubble: for r = 30 it sits 11.4 pixels off centre on both
          // axes with a radius of 5.1.
          return paint::Circle(q, c + Vec2{-r * 0.38f, -r * 0.38f}, r * 0.17f);
        },
        Color{1, 1, 1, 0.65f}, 0, Painter::Around(c, r + 4));
  }
  return p.Take();
}

}  // namespace content::home
