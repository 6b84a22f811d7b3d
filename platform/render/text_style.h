#pragma once
// How a piece of text is set: size, colour, alignment in its box, wrapping.
// Sizes are in the units of the box (canvas pixels for UI, world units for
// scene text).
#include "platform/core/math_types.h"

namespace platform {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  float fontSize = 36;
  Color color = Color::White();
  bool bold = false;
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  // Breaks lines at spaces to stay inside the box width (long words at any
  // character); off: only line breaks in the text start new lines.
  bool wrap = false;
  // Shrinks the size step by step, down to this, until the text fits the box
  // (0: never shrink).
  float minFontSize = 0;
  float lineSpacing = 1;
  bool richText = true;
};

}  // namespace platform
