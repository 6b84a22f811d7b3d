#pragma once
// Signed-distance fields from rasterised coverage, for the font atlas.
// Exact Euclidean distance transform (two 1-D passes), linear in the number
// of pixels, so a few hundred glyphs bake in well under a second on a slow
// machine.
#include <cstdint>
#include <vector>

namespace platform {

// `coverage` is width*height (0..255, >= 128 inside) at `supersample` times
// the output resolution; width and height are multiples of supersample.
// Returns (width/supersample) * (height/supersample) bytes where 128 is the
// edge, larger is inside, and `spread` output pixels away reaches 0 or 255.
std::vector<uint8_t> DistanceFieldFromCoverage(const std::vector<uint8_t>& coverage, int width, int height,
                                               int supersample, float spread);

}  // namespace platform
