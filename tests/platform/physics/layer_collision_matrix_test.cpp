/*
 * Exercises a table that says which pairs of layers may collide. Writes are mirrored, so both
 * orders of a pair agree, while layers outside the range are ignored on write and collide on read.
 * Rows loaded through FromRows are merged into that symmetric form.
 */
#include "platform/physics/layer_collision_matrix.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(LayerCollisionMatrix, StartsAllCollidingAndStaysSymmetric) {
  LayerCollisionMatrix m;
  EXPECT_TRUE(m.Collides(0, 31));
  m.Set(11, 13, false);
  EXPECT_FALSE(m.Collides(11, 13));
  EXPECT_FALSE(m.Collides(13, 11));
  EXPECT_TRUE(m.Collides(11, 11));
  // Row is a bit mask of the layers that collide with layer 11, so clearing one pair drops just
  // bit 13.
  EXPECT_EQ(m.Row(11), kAllLayers & ~LayerBit(13));
  m.Set(13, 11, true);
  EXPECT_TRUE(m.Collides(11, 13));
}

TEST(LayerCollisionMatrix, LayersOutsideTheRangeCollideWithEverything) {
  LayerCollisionMatrix m;
  m.Set(-1, 3, false);
  m.Set(3, 40, false);
  EXPECT_TRUE(m.Collides(-1, 3));
  EXPECT_TRUE(m.Collides(3, 40));
  EXPECT_EQ(m.Row(99), kAllLayers);
}

TEST(LayerCollisionMatrix, FromRowsNeedsBothEntriesAndFillsWhatIsMissing) {
  std::vector<std::vector<bool>> rows(3, std::vector<bool>(3, true));
  rows[0][2] = false;  // only one side says no: the pair does not collide
  rows[1].resize(1);   // a short row: missing entries collide
  const LayerCollisionMatrix m = LayerCollisionMatrix::FromRows(rows);
  EXPECT_FALSE(m.Collides(0, 2));
  EXPECT_FALSE(m.Collides(2, 0));
  EXPECT_TRUE(m.Collides(1, 2));
  EXPECT_TRUE(m.Collides(20, 30));
  EXPECT_EQ(LayerCollisionMatrix::FromRows(m.ToRows()), m);
}
