#pragma once
// A picture in main memory: 8-bit channels, rows from the top down, tightly
// packed. Channels are 3 (RGB) or 4 (RGBA). This is what procedural art is
// painted into, what PNG files decode to and what a render target reads back
// as.
#include <cstdint>
#include <vector>

#include "platform/core/math_types.h"

namespace platform {

struct Image {
  int width = 0;
  int height = 0;
  int channels = 4;
  std::vector<uint8_t> pixels;

  static Image Blank(int width, int height, int channels = 4, uint8_t fill = 0) {
    Image image;
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4)) return image;
    image.width = width;
    image.height = height;
    image.channels = channels;
    image.pixels.assign(static_cast<size_t>(width) * height * channels, fill);
    return image;
  }

  bool Empty() const { return width <= 0 || height <= 0 || pixels.empty(); }
  bool Valid() const {
    return width > 0 && height > 0 && (channels == 3 || channels == 4) &&
           pixels.size() == static_cast<size_t>(width) * height * channels;
  }
  size_t Stride() const { return static_cast<size_t>(width) * channels; }
  uint8_t* Pixel(int x, int y) { return pixels.data() + y * Stride() + static_cast<size_t>(x) * channels; }
  const uint8_t* Pixel(int x, int y) const { return pixels.data() + y * Stride() + static_cast<size_t>(x) * channels; }
  // Reads a pixel as a colour (alpha 1 for RGB); out-of-range reads clear.
  Color GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || !Valid()) return Color::Clear();
    const uint8_t* p = Pixel(x, y);
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, channels == 4 ? p[3] / 255.f : 1.f};
  }
  void SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height || !Valid()) return;
    uint8_t* p = Pixel(x, y);
    auto byte = [](float v) { return static_cast<uint8_t>(Clamp01(v) * 255.f + 0.5f); };
    p[0] = byte(color.r);
    p[1] = byte(color.g);
    p[2] = byte(color.b);
    if (channels == 4) p[3] = byte(color.a);
  }
};

}  // namespace platform
