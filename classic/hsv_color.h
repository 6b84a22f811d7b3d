#pragma once
// RGB to HSV and back, for the classic hue slider. Hue, saturation and value
// run 0..1; a hue of 1 is the same red as 0 (hues wrap).
#include "platform/core/math_types.h"

struct Hsv {
  float h = 0, s = 0, v = 0;
};

class HsvColor {
 public:
  static platform::Color ToRgb(float h, float s, float v, float alpha = 1);
  static Hsv FromRgb(platform::Color c);
};
