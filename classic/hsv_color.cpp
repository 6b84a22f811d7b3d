/*
 * Converts between RGB and HSV by splitting the hue circle into six sectors, each with one channel
 * at the value, one at the floor and one ramping between them.
 */
#include "classic/hsv_color.h"

#include <algorithm>
#include <cmath>

platform::Color HsvColor::ToRgb(float h, float s, float v, float alpha) {
  s = platform::Clamp01(s);
  v = platform::Clamp01(v);
  float wrapped = h - std::floor(h);
  // An infinite or NaN hue becomes red, since converting NaN to int is undefined.
  if (!std::isfinite(wrapped)) wrapped = 0;
  const float scaled = wrapped * 6;
  // A tiny negative hue can round to exactly 1 when wrapped; 6 % 6 brings it back to sector 0.
  const int sector = static_cast<int>(scaled) % 6;
  const float f = scaled - std::floor(scaled);
  const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (sector) {
    case 0: return {v, t, p, alpha};
    case 1: return {q, v, p, alpha};
    case 2: return {p, v, t, alpha};
    case 3: return {p, q, v, alpha};
    case 4: return {t, p, v, alpha};
    default: return {v, p, q, alpha};
  }
}

Hsv HsvColor::FromRgb(platform::Color c) {
  const float maxC = std::max({c.r, c.g, c.b});
  const float minC = std::min({c.r, c.g, c.b});
  const float delta = maxC - minC;
  Hsv out;
  out.v = maxC;
  out.s = maxC > 0 ? delta / maxC : 0;
  // Greys have no hue; returning here avoids dividing by zero.
  if (delta <= 0) return out;
  float h;
  if (maxC == c.r)
    h = (c.g - c.b) / delta;
  else if (maxC == c.g)
    h = 2 + (c.b - c.r) / delta;
  else
    h = 4 + (c.r - c.g) / delta;
  h /= 6;
  // Red 1, green 0, blue 0.5 gives -0.5 / 6 = -0.083, which wraps to 0.917.
  out.h = h < 0 ? h + 1 : h;
  return out;
}
