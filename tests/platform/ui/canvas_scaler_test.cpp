/*
 * Checks the scale CanvasScaler gives a canvas for different screens, with a reference of 1080 x
 * 1920. Each test sets the screen size and the match value, then reads the results directly, with
 * no frame run in between.
 */
#include "platform/ui/canvas_scaler.h"

#include <gtest/gtest.h>

#include "ui_test_scene.h"

namespace platform::ui {
namespace {

using testing::ExpectNear;
using testing::UiTest;

// One screen and its expected result. A match of 0 follows the width, 1 the height, and values
// between blend the two.
struct ScaleCase {
  const char* name;
  Vec2 screen;
  float match;
  float scale;
  Vec2 canvasSize;
};

class CanvasScalerTest : public UiTest, public ::testing::WithParamInterface<ScaleCase> {};

// The blend is geometric: 1080 x 2400 has ratios 1 and 1.25, and a match of 0.5 gives the square
// root of 1.25, 1.118034. The canvas size is the screen divided by that scale, so 1080 becomes
// 966.
TEST_P(CanvasScalerTest, ScaleFactorBlendsWidthAndHeightRatios) {
  const ScaleCase& c = GetParam();
  ui.ScreenSize(c.screen);
  scaler->MatchWidthOrHeight(c.match);
  EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
  ExpectNear(canvas->Size(), c.canvasSize, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalerTest,
                         ::testing::Values(ScaleCase{"Reference_MatchWidth", {1080, 1920}, 0, 1, {1080, 1920}},
                                           ScaleCase{"Reference_MatchHeight", {1080, 1920}, 1, 1, {1080, 1920}},
                                           ScaleCase{"Tall_MatchWidth", {1080, 2400}, 0, 1, {1080, 2400}},
                                           ScaleCase{"Tall_MatchHeight", {1080, 2400}, 1, 1.25f, {864, 1920}},
                                           ScaleCase{"Tall_Blend", {1080, 2400}, 0.5f, 1.118034f, {966.0f, 2146.6f}},
                                           ScaleCase{"SmallSameShape", {720, 1280}, 0, 2.f / 3, {1080, 1920}},
                                           ScaleCase{"LargeSameShape", {1440, 2560}, 0.5f, 4.f / 3, {1080, 1920}}),
                         [](const ::testing::TestParamInfo<ScaleCase>& testInfo) {
                           // Becomes part of the test's name, so each must be unique and use only
                           // letters, digits and underscores.
                           return std::string(testInfo.param.name);
                         });

// A top bar pinned to the top edge stays at the top on a taller phone, and
// matching the height shrinks the canvas's width instead.
class CanvasScalerScreenTest : public UiTest {};

TEST_F(CanvasScalerScreenTest, TopPinnedElementOnTallScreen) {
  RectTransform* bar = Element("Bar", nullptr, {0, -50}, {200, 100});
  bar->Anchors({0.5f, 1}, {0.5f, 1});
  bar->Pivot({0.5f, 1});
  ui.ScreenSize({1080, 2400});

  scaler->MatchWidthOrHeight(0);
  ExpectNear(bar->ScreenRect(), {440, 2250, 200, 100});

  // The scale is now 1.25, so the gap of 50 becomes 62.5 and the bar 250 x 125, still measured
  // from the top edge.
  scaler->MatchWidthOrHeight(1);
  ExpectNear(bar->ScreenRect(), {540 - 125, 2400 - 62.5f - 125, 250, 125});
}

}  // namespace
}  // namespace platform::ui
