#pragma once
// PNG decoding and encoding of Images.
//
// Rules:
// - Picture files come from storage and may be damaged or hostile. Decoding
//   checks the header against PngLimits before any pixel memory is taken, so
//   a forged size cannot exhaust memory; any malformed or truncated data
//   logs a warning and yields an empty Image. Decoding never throws.
// - Every decoded picture is RGBA8 (palette, grey, 16-bit and interlaced
//   files are converted).
// - Encoding takes RGB or RGBA Images; an invalid Image encodes to nothing.
//   An RGBA Image may be written as an RGB file (PngAlpha::Drop), which
//   spares the caller a converted copy.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/render/image.h"

namespace platform {

struct PngLimits {
  int maxSide = 8192;
  int64_t maxPixels = 16 * 1024 * 1024;
};

Image DecodePng(std::span<const uint8_t> bytes, const PngLimits& limits = {});
// Reads and decodes a file; a missing or unreadable file is an empty Image.
Image ReadPngFile(const std::string& path, const PngLimits& limits = {});

enum class PngAlpha { Keep, Drop };

// Empty vector on failure (logged).
std::vector<uint8_t> EncodePng(const Image& image, PngAlpha alpha = PngAlpha::Keep);
// Writes through a temporary file renamed over `path`, so a reader never sees
// half a picture. Returns false (logged) on failure.
bool WritePngFile(const std::string& path, const Image& image);

}  // namespace platform
