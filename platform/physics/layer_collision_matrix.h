#pragma once
// Which physics layers collide with which: a symmetric 32 x 32 matrix of
// booleans. A new matrix lets every layer collide with every other.
//
// Layers outside 0..31 (a GameObject's layer is a plain int) behave like a
// layer that collides with everything, so a mistyped layer never makes an
// object fall through the world.
#include <array>
#include <cstddef>
#include <vector>

#include "platform/physics/layer_mask.h"

namespace platform {

class LayerCollisionMatrix {
 public:
  LayerCollisionMatrix() { rows_.fill(kAllLayers); }

  bool Collides(int a, int b) const {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return true;
    return (rows_[static_cast<size_t>(a)] & LayerBit(b)) != 0;
  }
  // Sets both (a, b) and (b, a).
  void Set(int a, int b, bool collide);
  // The layers that layer `a` collides with.
  LayerMask Row(int a) const;

  // Rows of booleans as content writes them: row a, column b. Missing rows
  // or entries collide; a pair collides only if both of its entries say so.
  static LayerCollisionMatrix FromRows(const std::vector<std::vector<bool>>& rows);
  std::vector<std::vector<bool>> ToRows() const;

  bool operator==(const LayerCollisionMatrix&) const = default;

 private:
  std::array<LayerMask, kLayerCount> rows_;
};

}  // namespace platform
