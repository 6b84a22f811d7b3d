// A cup on screen with three colours of liquid poured into it, drawn by the
// render system through the liquid camera and the metaball composite. The
// picture is written to /tmp/fizzmug_liquid_cup.png for people to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/liquid/drop_spawner.h"
#include "platform/liquid/liquid_blobs.h"
#include "platform/liquid/metaball_liquid.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/camera.h"
#include "platform/render/png_codec.h"
#include "platform/render/render_system.h"
#include "platform/render/render_target.h"
#include "platform/render/shape_renderer.h"
#include "tests/support/gl_required.h"

using namespace platform;

namespace {

// Three places must agree on this layer: the taps spawn drops on it, the liquid is built with it,
// and the main camera leaves it out.
constexpr int kLiquidLayer = 4;
const Color kBackground{0.98f, 0.93f, 0.86f, 1};
const Color kColours[3] = {{0.93f, 0.26f, 0.36f, 1}, {1.f, 0.78f, 0.22f, 1}, {0.26f, 0.55f, 0.98f, 1}};

class MetaballCupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RenderSettings settings;
    settings.device.headless = true;
    settings.device.width = 540;
    settings.device.height = 960;
    render = &RenderSystem::Install(engine, settings);
    FIZZMUG_SKIP_WITHOUT_GL(render->CanDraw());

    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->Tag("MainCamera");
    cameraObject->GetTransform().Position({0, 1, -10});
    camera = cameraObject->AddComponent<Camera>();
    camera->OrthographicSize(1.6f);
    camera->BackgroundColor(kBackground);
    // Clearing bit 4 keeps this camera from drawing the drops one by one; they reach the screen
    // only through the liquid's composite.
    camera->CullingMask(Camera::kEverything & ~LayerBit(kLiquidLayer));

    BuildCup();
    auto* liquidObject = GameObject::Create("Liquid");
    liquid = liquidObject->AddComponent<MetaballLiquid>(kLiquidLayer);
    // Sorting order 1 puts the liquid over the glass back (0) and under the rim (2) and the shine
    // (3).
    liquid->SortingOrder(1);

    for (int i = 0; i < 3; ++i) {
      auto* tap = GameObject::Create("Tap " + std::to_string(i));
      // The taps stand at x = -0.35, 0 and 0.35, between inner wall faces at -0.75 and 0.75, and
      // 0.3 above the wall tops at y = 2.05.
      tap->GetTransform().Position({-0.35f + 0.35f * i, 2.35f, 0});
      DropSpawnerSettings s;
      s.fillColor = kColours[i];
      s.colliderSize = 0.05f;
      s.dropSize = 3.5f;
      s.delay = 0.025f;
      s.speed = 1.5f;
      s.layer = kLiquidLayer;
      taps[i] = tap->AddComponent<DropSpawner>(s);
    }
  }

  // A glass 1.5 wide and 2 tall standing on y = 0, with walls thick enough
  // that no falling drop passes through them in one step.
  void BuildCup() {
    auto* cup = GameObject::Create("Cup");
    auto wall = [&](const char* name, Vec2 at, Vec2 size) {
      auto* o = GameObject::Create(name, cup);
      o->GetTransform().LocalPosition({at.x, at.y, 0});
      o->AddComponent<BoxCollider2D>(size);
    };
    // Each side wall reaches down to y = -0.05 while the bottom's top face is at y = 0, so the
    // boxes overlap at the corners and leave no gap. The bottom is 1.74 wide to match the outer
    // wall faces at -0.87 and 0.87.
    wall("Left", {-0.81f, 1}, {0.12f, 2.1f});
    wall("Right", {0.81f, 1}, {0.12f, 2.1f});
    wall("Bottom", {0, -0.15f}, {1.74f, 0.3f});
    // The glass as drawn: its walls cover the colliders, so liquid pressed
    // against them shows only inside.
    ShapeStyle back;
    back.size = {1.74f, 2.3f};
    back.pivot = {0.5f, 0};
    back.cornerRadius = 0.16f;
    back.gradient = true;
    back.color = {1, 1, 1, 0.6f};
    back.bottomColor = {0.86f, 0.93f, 1, 0.6f};
    auto* backObject = GameObject::Create("Glass back", cup);
    backObject->GetTransform().LocalPosition({0, -0.18f, 0});
    backObject->AddComponent<ShapeRenderer>(back)->SortingOrder(0);
    ShapeStyle rim = back;
    // The drawn wall is 0.14 thick against 0.12 for the collider; change one and the other has to
    // follow.
    rim.outline = 0.14f;
    rim.gradient = true;
    rim.color = {0.74f, 0.82f, 0.9f, 1};
    rim.bottomColor = {0.6f, 0.68f, 0.78f, 1};
    auto* rimObject = GameObject::Create("Glass wall", cup);
    rimObject->GetTransform().LocalPosition({0, -0.18f, 0});
    rimObject->AddComponent<ShapeRenderer>(rim)->SortingOrder(2);
    ShapeStyle shine;
    shine.size = {0.07f, 1.5f};
    shine.cornerRadius = 0.035f;
    shine.color = {1, 1, 1, 0.45f};
    auto* shineObject = GameObject::Create("Glass shine", cup);
    shineObject->GetTransform().LocalPosition({-0.56f, 1.15f, 0});
    shineObject->AddComponent<ShapeRenderer>(shine)->SortingOrder(3);
  }

  // Screen y counts up from the bottom while image rows count down from the top, so y = 0 becomes
  // row 959. The 960 has to match the device height set in SetUp.
  Vec2 Pixel(Vec2 world) const {
    const Vec3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, 960 - 1 - s.y};
  }
  Color At(const Image& image, Vec2 world) const {
    const Vec2 p = Pixel(world);
    return image.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  // Sums the red, green and blue differences and ignores alpha. The closest two liquid colours,
  // red and yellow, are 0.73 apart, so a pixel within 0.35 of one cannot also be within 0.35 of
  // another. Blended plainly over the background, the empty glass tint shifts it by only about
  // 0.16, below the 0.25 and 0.3 limits used here.
  static float Distance(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

  Engine engine;
  RenderSystem* render = nullptr;
  Camera* camera = nullptr;
  MetaballLiquid* liquid = nullptr;
  DropSpawner* taps[3] = {};
};

}  // namespace

TEST_F(MetaballCupTest, ThreeColoursPouredIntoACupLookLikeOneLiquid) {
  // The taps pour one after another, not together. At one drop per 0.025 s, 1.6 s gives about 64
  // drops a tap, some 192 in all, which leaves room above the 150 checked below.
  for (DropSpawner* tap : taps) {
    tap->StartEmitting();
    engine.RunSeconds(1.6);
    tap->StopEmitting();
  }
  // Nothing is emitted now; the time lets the last drops land and settle before the picture is
  // taken.
  engine.RunSeconds(2.0);
  const Image image = render->CaptureScreen(1, 3);
  ASSERT_FALSE(image.Empty());
  ASSERT_TRUE(WritePngFile("/tmp/fizzmug_liquid_cup.png", image));

  LiquidBlobs* blobs = liquid->Blobs();
  ASSERT_NE(blobs, nullptr);
  EXPECT_GT(blobs->LastDropCount(), 150);
  const Rect bounds = blobs->LastBounds();
  // The cup's bottom collider ends at y = -0.3, so a drop that leaked through and fell would pull
  // the bounds below it.
  EXPECT_GT(bounds.y, -0.3f) << "the cup held the liquid";
  EXPECT_LT(bounds.x + bounds.width, 1.0f);

  // The lower part of the glass is liquid all the way across, with no
  // background showing between drops.
  int liquidPixels = 0, probes = 0;
  // Probes are counted in the loop rather than written as a number, so float rounding in the steps
  // cannot upset the comparison.
  for (float y = 0.08f; y < 0.45f; y += 0.04f)
    for (float x = -0.5f; x <= 0.5f; x += 0.05f, ++probes)
      if (Distance(At(image, {x, y}), kBackground) > 0.3f) ++liquidPixels;
  EXPECT_EQ(liquidPixels, probes);

  // Every colour shows, and where they meet they blend into in-between tones.
  std::set<int> hues;
  // The scan runs up to the top of the liquid because a colour may have settled at any height.
  for (float y = 0.05f; y < bounds.y + bounds.height; y += 0.02f)
    for (float x = -0.55f; x <= 0.55f; x += 0.02f) {
      const Color c = At(image, {x, y});
      for (int i = 0; i < 3; ++i)
        if (Distance(c, kColours[i]) < 0.35f) hues.insert(i);
    }
  EXPECT_EQ(hues.size(), 3u);

  // Above the liquid the glass is empty.
  EXPECT_LT(Distance(At(image, {0, 1.9f}), kBackground), 0.25f);
}

TEST_F(MetaballCupTest, NoLiquidDrawsNothingAndRenderFieldWorksAlone) {
  liquid->RenderField();
  EXPECT_EQ(liquid->Blobs()->LastDropCount(), 0);
  // No frame runs between start and stop, so the single drop counted below must come from
  // StartEmitting itself, not from the delay timer.
  taps[0]->StartEmitting();
  taps[0]->StopEmitting();
  liquid->RenderField();
  EXPECT_EQ(liquid->Blobs()->LastDropCount(), 1);
  ASSERT_NE(liquid->LiquidCamera(), nullptr);
  EXPECT_EQ(liquid->LiquidCamera()->TargetTexture()->Width(), 270) << "half the screen";
  EXPECT_NE(Camera::Main(), liquid->LiquidCamera());
}
