/*
 * Keeps the matrix symmetric: each change writes both rows, and loading rows of booleans merges
 * the two entries of a pair.
 */
#include "platform/physics/layer_collision_matrix.h"

namespace platform {

void LayerCollisionMatrix::Set(int a, int b, bool collide) {
  // Ignored without a message: such layers collide with everything and have no row to change.
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
  auto& rowA = rows_[static_cast<size_t>(a)];
  auto& rowB = rows_[static_cast<size_t>(b)];
  if (collide) {
    rowA |= LayerBit(b);
    rowB |= LayerBit(a);
  } else {
    rowA &= ~LayerBit(b);
    rowB &= ~LayerBit(a);
  }
}

LayerMask LayerCollisionMatrix::Row(int a) const {
  if (a < 0 || a >= kLayerCount) return kAllLayers;
  return rows_[static_cast<size_t>(a)];
}

LayerCollisionMatrix LayerCollisionMatrix::FromRows(const std::vector<std::vector<bool>>& rows) {
  LayerCollisionMatrix m;
  // Short or missing rows count as true, so an empty list gives a full matrix.
  auto entry = [&](size_t a, size_t b) { return a >= rows.size() || b >= rows[a].size() || rows[a][b]; };
  for (int a = 0; a < kLayerCount; ++a)
    for (int b = a; b < kLayerCount; ++b) {
      const auto ua = static_cast<size_t>(a), ub = static_cast<size_t>(b);
      // Starting b at a visits each pair once; with (2, 5) true and (5, 2) false, the pair does
      // not collide.
      m.Set(a, b, entry(ua, ub) && entry(ub, ua));
    }
  return m;
}

std::vector<std::vector<bool>> LayerCollisionMatrix::ToRows() const {
  std::vector<std::vector<bool>> rows(kLayerCount, std::vector<bool>(kLayerCount));
  for (int a = 0; a < kLayerCount; ++a)
    for (int b = 0; b < kLayerCount; ++b) rows[static_cast<size_t>(a)][static_cast<size_t>(b)] = Collides(a, b);
  return rows;
}

}  // namespace platform
