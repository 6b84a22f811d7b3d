// The phone badge of tilt-to-drink: the drawn phone turns the way the device
// turns, whichever way it is held.
#include <gtest/gtest.h>

#include "gameplay/drink_tilt_indicator.h"

namespace {

using Scrips::V2::DrinkTiltIndicator;

TEST(TiltIndicatorTest, ThePhoneTurnsAsTheDeviceTurns) {
  struct Case {
    platform::Vec3 g;
    float degrees;
  } cases[] = {
      {{0, -1, 0}, 0},         // upright: gravity down the screen
      {{1, 0, 0}, 90},         // on its right side
      {{-1, 0, 0}, -90},       // on its left side
      {{0.5f, -0.5f, 0}, 45},  // half way to the right
      {{0, 1, 0}, 180},        // upside down
      {{0, 0, -1}, 0},         // flat on the table: no turn to show
  };
  for (const Case& c : cases) EXPECT_NEAR(DrinkTiltIndicator::TurnOf(c.g), c.degrees, 1e-3f) << c.g.x << "," << c.g.y;
}

TEST(TiltIndicatorTest, WithoutADesktopTiltTheBadgeSpeaksOfThePhone) {
  EXPECT_EQ(DrinkTiltIndicator::ControlsOf(nullptr), DrinkTiltIndicator::Controls::Phone);
  EXPECT_STREQ(DrinkTiltIndicator::BadgeText(DrinkTiltIndicator::Controls::Phone, false), "Tip to drink");
  EXPECT_STREQ(DrinkTiltIndicator::BadgeText(DrinkTiltIndicator::Controls::Keys, true), "Press S");
}

}  // namespace
