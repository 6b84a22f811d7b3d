#pragma once
// Physics layers are the GameObject layers 0..31; a mask has bit n set for
// layer n. Layers outside 0..31 belong to no mask.
#include <cstdint>

namespace platform {

using LayerMask = uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = 0xffffffffu;

constexpr LayerMask LayerBit(int layer) { return layer >= 0 && layer < kLayerCount ? (1u << layer) : 0u; }
constexpr bool MaskHasLayer(LayerMask mask, int layer) { return (mask & LayerBit(layer)) != 0; }

}  // namespace platform
