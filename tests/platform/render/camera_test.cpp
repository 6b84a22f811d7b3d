/*
 * Checks the conversions between screen, viewport and world space, the choice of the main camera
 * and the layer mask. The fixture installs a RenderSystem that supplies a screen size but no
 * device, and its helper puts each camera on an object of its own. Expected points are worked out
 * from the camera's position, the orthographic size (half the visible height) and the screen
 * shape. The last test installs no RenderSystem at all, which pins the screen size a camera falls
 * back to.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/render_system.h"

namespace platform {
namespace {

// Camera maths needs no graphics device.
class CameraTest : public ::testing::Test {
 protected:
  CameraTest() { RenderSystem::Install(engine_, {.createDevice = false, .device = {.width = 1080, .height = 1920}}); }
  Camera* MakeCamera(const char* name, Vec3 position = {0, 0, -10}, float size = 5) {
    GameObject* o = GameObject::Create(name);
    o->GetTransform().Position(position);
    Camera* camera = o->AddComponent<Camera>();
    camera->OrthographicSize(size);
    return camera;
  }
  Engine engine_;
};

void ExpectVec3(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

TEST_F(CameraTest, ConvertsScreenEdgesToWorldPoints) {
  Camera* camera = MakeCamera("Main Camera", {2, 1, -10}, 5);
  // The orthographic size is half the visible height, so half the width is that times the aspect:
  // 5 * 0.5625 = 2.8125 units.
  const float halfWidth = 5 * 1080.f / 1920.f;
  // The screen points the screen-fitting components use, with depth 0.
  ExpectVec3(camera->ScreenToWorldPoint({540, 0, 0}), {2, -4, -10});                // bottom centre
  ExpectVec3(camera->ScreenToWorldPoint({540, 1920, 0}), {2, 6, -10});              // top
  ExpectVec3(camera->ScreenToWorldPoint({1080, 960, 0}), {2 + halfWidth, 1, -10});  // right
  ExpectVec3(camera->ScreenToWorldPoint({0, 960, 0}), {2 - halfWidth, 1, -10});     // left
  ExpectVec3(camera->ScreenToWorldPoint({540, 960, 10}), {2, 1, 0});                // depth adds to z
}

TEST_F(CameraTest, WorldToScreenIsTheInverse) {
  Camera* camera = MakeCamera("Main Camera", {-3, 4, -10}, 7.5f);
  for (Vec3 world : {Vec3{-3, 4, 0}, Vec3{0, 0, 0}, Vec3{1.5f, -2, 5}}) {
    const Vec3 screen = camera->WorldToScreenPoint(world);
    ExpectVec3(camera->ScreenToWorldPoint(screen), world);
  }
  // A point straight ahead of the camera lands on the screen centre, and z becomes its distance
  // from the camera: 0 - (-10) = 10.
  ExpectVec3(camera->WorldToScreenPoint({-3, 4, 0}), {540, 960, 10});
  ExpectVec3(camera->WorldToViewportPoint({-3, 4 + 7.5f, 0}), {0.5f, 1, 10});
  // Viewport (0, 0) is the bottom-left corner, so both half extents are subtracted from the
  // camera's position.
  ExpectVec3(camera->ViewportToWorldPoint({0, 0, 10}), {-3 - 7.5f * 1080 / 1920.f, 4 - 7.5f, 0});
}

TEST_F(CameraTest, FollowsTheScreenShapeAndTheOrthographicSize) {
  Camera* camera = MakeCamera("Main Camera", {0, 0, -10}, 5);
  EXPECT_FLOAT_EQ(camera->Aspect(), 1080.f / 1920.f);
  RenderSystem::Current()->ScreenSize({1080, 2400});  // a taller phone
  EXPECT_EQ(camera->PixelHeight(), 2400);
  // The half height stays 5 on the taller screen and the width shrinks to fit: 5 * 0.45 = 2.25
  // units to the right edge.
  ExpectVec3(camera->ScreenToWorldPoint({1080, 1200, 0}), {5 * 1080.f / 2400.f, 0, -10});
  camera->OrthographicSize(8);
  ExpectVec3(camera->ScreenToWorldPoint({540, 2400, 0}), {0, 8, -10});
  camera->OrthographicSize(0);  // refused: a camera never shows nothing
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 8);
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstEnabledOne) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* first = MakeCamera("First");
  Camera* second = MakeCamera("Second");
  EXPECT_EQ(Camera::Main(), first);
  second->Owner()->Tag("MainCamera");
  EXPECT_EQ(Camera::Main(), second);
  // A tagged camera on an inactive object does not count, so the choice falls back to the untagged
  // one.
  second->Owner()->SetActive(false);
  EXPECT_EQ(Camera::Main(), first);
  first->Enabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  second->Owner()->SetActive(true);
  EXPECT_EQ(Camera::Main(), second);
  // The first camera still exists but is disabled, so the list holds just the second.
  EXPECT_EQ(Camera::AllCameras().size(), 1u);
}

TEST_F(CameraTest, CullingMaskSelectsLayers) {
  Camera* camera = MakeCamera("Main Camera");
  EXPECT_TRUE(camera->SeesLayer(0));
  EXPECT_TRUE(camera->SeesLayer(31));
  camera->CullingMask((1u << 5) | (1u << 8));
  EXPECT_FALSE(camera->SeesLayer(0));
  EXPECT_TRUE(camera->SeesLayer(5));
  EXPECT_TRUE(camera->SeesLayer(8));
  // Layers run from 0 to 31, one per mask bit; a number outside that range is reported as unseen.
  EXPECT_FALSE(camera->SeesLayer(32));
  EXPECT_FALSE(camera->SeesLayer(-1));
}

TEST_F(CameraTest, RenderWithoutADeviceIsHarmless) {
  Camera* camera = MakeCamera("Main Camera");
  camera->Render();
  EXPECT_TRUE(RenderSystem::Current()->CaptureScreen().Empty());
  EXPECT_FALSE(RenderSystem::Current()->Screenshot(::testing::TempDir() + "/never.png"));
}

TEST(CameraWithoutRenderSystem, UsesTheReferenceScreen) {
  Engine engine;
  GameObject* o = GameObject::Create("Camera");
  Camera* camera = o->AddComponent<Camera>();
  EXPECT_EQ(camera->PixelWidth(), 1080);
  EXPECT_EQ(camera->PixelHeight(), 1920);
}

}  // namespace
}  // namespace platform
