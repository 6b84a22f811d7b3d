#pragma once
// An image of a native ad (icon, AdChoices logo): a sprite name the content
// can draw, and the pixels when the network sent any (RGBA8, may be empty).
#include <cstdint>
#include <string>
#include <vector>

namespace platform::sdk {

struct NativeAdImage {
  std::string name;
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

}  // namespace platform::sdk
