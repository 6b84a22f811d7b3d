#pragma once
// Padding inside a layout's rectangle, in whole canvas units (the game
// writes computed paddings truncated to integers).
namespace platform::ui {

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  constexpr int Horizontal() const { return left + right; }
  constexpr int Vertical() const { return top + bottom; }
  constexpr bool operator==(const RectOffset&) const = default;
};

}  // namespace platform::ui
