/*
 * Decodes the bytes under size limits, checks the picture's shape, then encodes and decodes it
 * again to compare pixels. Refused input passes if the returned picture is wholly empty.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/checks/reader_checks.h"
#include "platform/render/png_codec.h"

namespace fuzz {

std::string CheckPngPicture(Bytes bytes) {
  // Tighter than the game's limits so a forged size is refused quickly; the
  // checks on the way are the same.
  const platform::PngLimits limits{.maxSide = 1024, .maxPixels = 256 * 1024};
  const platform::Image image = platform::DecodePng(bytes, limits);
  if (image.Empty()) return image.pixels.empty() && image.width == 0 && image.height == 0 ? "" : "a half-made picture";
  if (!image.Valid() || image.channels != 4) return "the picture is not valid RGBA";
  // Both limits are needed: 1024x1024 passes the side limit, but its 1048576 pixels exceed 262144.
  if (image.width > limits.maxSide || image.height > limits.maxSide ||
      static_cast<int64_t>(image.width) * image.height > limits.maxPixels)
    return "the picture is over the limits: " + std::to_string(image.width) + "x" + std::to_string(image.height);

  // The encoded bytes are not compared with the input, because the same pixels can be stored as
  // many different PNG files.
  const std::vector<uint8_t> encoded = platform::EncodePng(image);
  if (encoded.empty()) return "a decoded picture does not encode";
  const platform::Image again = platform::DecodePng(encoded, limits);
  if (again.width != image.width || again.height != image.height || again.pixels != image.pixels)
    return "the picture changed across an encode and a decode";
  return "";
}

}  // namespace fuzz
