#pragma once
// Colour over a 0..1 span (a particle's life, a bar's fill), linear between
// keys. No keys reads white; times outside the keys hold the end colours.
#include <algorithm>
#include <vector>

#include "platform/core/math_types.h"

namespace platform {

struct ColorKey {
  float time = 0;
  Color color{};
};

class ColorGradient {
 public:
  ColorGradient() = default;
  ColorGradient(std::vector<ColorKey> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
  }
  static ColorGradient Fade(Color from, Color to) { return ColorGradient({{0, from}, {1, to}}); }

  Color Evaluate(float t) const {
    if (keys_.empty()) return Color::White();
    if (t <= keys_.front().time) return keys_.front().color;
    if (t >= keys_.back().time) return keys_.back().color;
    for (size_t i = 1; i < keys_.size(); ++i) {
      if (t <= keys_[i].time) {
        const ColorKey& a = keys_[i - 1];
        const ColorKey& b = keys_[i];
        const float span = b.time - a.time;
        return span > 0 ? Lerp(a.color, b.color, (t - a.time) / span) : b.color;
      }
    }
    return keys_.back().color;
  }
  const std::vector<ColorKey>& Keys() const { return keys_; }

 private:
  std::vector<ColorKey> keys_;
};

}  // namespace platform
