// The dump's count of drops and pieces against the glass: what the scripts
// read to tell liquid at rest in the glass from liquid heaped over the rim
// or spilled.
#include "content/gameplay/glass_contents.h"

#include <gtest/gtest.h>

#include "content/gameplay/cup_shapes.h"

namespace {

using content::gameplay::CupShape;

const CupShape& Classic() { return *content::gameplay::FindCupShape("CupClassic"); }

TEST(GlassContentsTest, EachDropIsCountedWhereItIs) {
  const CupShape& cup = Classic();
  const float rim = cup.Rim();
  // Half the width of the opening. Adding 0.03 to it puts a drop over the glass of the wall,
  // beside the opening, and that must still count as above the rim, not as spilled.
  const float mouth = cup.InnerHalfWidth(rim);
  struct Case {
    const char* where;
    platform::Vec2 at;
    int inGlass, aboveRim, outside;
  };
  // Over the opening, a drop at rim + 0.01 is still in the glass and one at rim + 0.15 is above
  // it, so the limit lies between the two and not at the rim itself.
  const Case cases[] = {
      {"on the floor", {0, cup.innerBottom + 0.08f}, 1, 0, 0},
      {"against a wall", {cup.InnerHalfWidth(1) - 0.07f, 1}, 1, 0, 0},
      {"at the brim of a full glass", {0, rim + 0.01f}, 1, 0, 0},
      {"on a mound over the mouth", {0.2f, rim + 0.15f}, 0, 1, 0},
      {"on the rim's glass", {mouth + 0.03f, rim + 0.1f}, 0, 1, 0},
      {"falling in from the spout", {0, rim + 1.5f}, 0, 1, 0},
      {"running down the outside", {cup.OuterHalfWidth(1) + 0.08f, 1}, 0, 0, 1},
      {"fallen off the counter", {2.5f, -3}, 0, 0, 1},
      {"under the floor", {0, -0.3f}, 0, 0, 1},
  };
  for (const Case& c : cases) {
    // One drop per call, so the three counts must be a single 1 and two 0s; a drop missed or
    // counted twice fails under its own case name.
    const auto places = content::gameplay::PlaceDrops(cup, {c.at});
    EXPECT_EQ(places.alive, 1) << c.where;
    EXPECT_EQ(places.inGlass, c.inGlass) << c.where;
    EXPECT_EQ(places.aboveRim, c.aboveRim) << c.where;
    EXPECT_EQ(places.outside, c.outside) << c.where;
  }
}

TEST(GlassContentsTest, APieceIsInTheGlassOverItsMouthAndOutsideBesideIt) {
  const CupShape& cup = Classic();
  const auto places = content::gameplay::PlacePieces(
      cup, {{0, 1}, {0.1f, cup.Rim() + 0.4f}, {cup.OuterHalfWidth(cup.Rim()) + 0.2f, cup.Rim()}, {-2, -1.5f}});
  // The piece at height 1 and the one 0.4 over the rim at x = 0.1. A drop there would count as
  // above the rim instead.
  EXPECT_EQ(places.inGlass, 2);
  EXPECT_EQ(places.outside, 2);
}

}  // namespace
