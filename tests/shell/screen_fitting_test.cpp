/*
 * Checks the arithmetic that fits the game to screens of different shapes: the scale of 3D
 * objects, the canvas's width-or-height match, and the points on the screen edges. Scale factors
 * and edge points are tested as plain functions of a size. The component tests create an engine
 * first, add objects to it and read back what the components changed; only the pinning test needs
 * a frame to run.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_scaler.h"
#include "shell/scale_3d_to_screen.h"
#include "shell/scale_canvas.h"
#include "shell/set_position.h"

using namespace platform;

namespace {

struct ScaleCase {
  Vec2 screen;
  bool average;
  float expected;
};

class Scale3DToScreenTable : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(Scale3DToScreenTable, ShrinksOnlyOnNarrowScreens) {
  const ScaleCase& c = GetParam();
  EXPECT_NEAR(Scale3DToScreen::ScaleFor(c.screen, {1080, 1920}, c.average), c.expected, 1e-5);
}

// The factor is the screen's width over height divided by the reference's, capped at 1. For 1080 x
// 2400 that is 0.45 / 0.5625 = 0.8; for 1536 x 2048 it is 0.75 / 0.5625 = 1.33, so 1.
INSTANTIATE_TEST_SUITE_P(Screens, Scale3DToScreenTable,
                         ::testing::Values(ScaleCase{{1080, 2400}, false, 0.8f},  // r = 0.8
                                           ScaleCase{{1080, 2400}, true, 1.0f},   // halfway to 1.2
                                           ScaleCase{{1536, 2048}, false, 1.0f},  // tablet: never enlarged
                                           ScaleCase{{1536, 2048}, true, 1.0f}, ScaleCase{{1080, 1920}, true, 1.0f}));

TEST(ScreenFitting, CanvasMatchesWidthAtTheReferenceShape) {
  Engine engine;  // no render system: the reference 1080 x 1920 screen
  GameObject* canvas = GameObject::Create("Canvas");
  auto* scaler = canvas->AddComponent<ui::CanvasScaler>();
  // Starts from 1, so a 0 afterwards must come from ScaleCanvas.
  scaler->MatchWidthOrHeight(1);
  canvas->AddComponent<ScaleCanvas>();
  EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), 0);  // h/w is exactly 16/9
}

TEST(ScreenFitting, Scale3DToScreenScalesItsOwnObjectWhenCreated) {
  Engine engine;
  GameObject* cup = GameObject::Create("Cup");
  // Starts away from 1 so that the change shows. No frame runs, so the scale must be set while the
  // component is added.
  cup->GetTransform().LocalScale({3, 3, 3});
  cup->AddComponent<Scale3DToScreen>();
  EXPECT_EQ(cup->GetTransform().LocalScale(), (Vec3{1, 1, 1}));
}

TEST(ScreenFitting, EdgesUseIntegerHalvesOfThePixelSize) {
  EXPECT_EQ(EdgePoint(Position::Top, 1081, 1921), (Vec2{540, 1921}));
  EXPECT_EQ(EdgePoint(Position::Bot, 1081, 1921), (Vec2{540, 0}));
  EXPECT_EQ(EdgePoint(Position::Right, 1081, 1921), (Vec2{1081, 960}));
  EXPECT_EQ(EdgePoint(Position::Left, 1081, 1921), (Vec2{0, 960}));
}

TEST(ScreenFitting, PinsToTheTopOfTheMainCameraKeepingZWhenAsked) {
  Engine engine;
  GameObject* camObject = GameObject::Create("Main Camera");
  camObject->Tag("MainCamera");
  camObject->AddComponent<Camera>()->OrthographicSize(5);
  GameObject* top = GameObject::Create("Top");
  top->GetTransform().Position({9, 9, 7});
  top->AddComponent<SetPositionKeepZ>()->position = Position::Top;
  GameObject* left = GameObject::Create("Left");
  left->AddComponent<SetPosition>()->position = Position::Left;
  engine.RunFrames(1);  // both act at start
  EXPECT_NEAR(top->GetTransform().Position().x, 0, 1e-4);
  EXPECT_NEAR(top->GetTransform().Position().y, 5, 1e-4);
  EXPECT_FLOAT_EQ(top->GetTransform().Position().z, 7);
  // Half the view height is 5, so half the width is 5 * 1080 / 1920 = 2.8125.
  EXPECT_NEAR(left->GetTransform().Position().x, -5 * 1080.f / 1920.f, 1e-3);
  EXPECT_NEAR(left->GetTransform().Position().y, 0, 1e-4);
}

}  // namespace
