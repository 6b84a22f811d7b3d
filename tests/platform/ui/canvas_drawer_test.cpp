// The UI drawn over the cameras through the render system's overlay hook,
// on a headless GL device: order, masks, fades and fills as pixels.
#include "platform/ui/canvas_drawer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/render_system.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask.h"
#include "tests/support/gl_required.h"
#include "ui_test_scene.h"

namespace platform::ui {
namespace {

constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

bool Near(Color a, Color b) {
  constexpr float t = 3.f / 255;
  return std::abs(a.r - b.r) <= t && std::abs(a.g - b.g) <= t && std::abs(a.b - b.b) <= t;
}

// A 108 x 192 screen: a tenth of the reference, so one pixel is ten canvas units.
class CanvasDrawerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    render = &RenderSystem::Install(engine, {.device = {.headless = true, .width = 108, .height = 192}});
    FIZZMUG_SKIP_WITHOUT_GL(render->CanDraw());
    UiEventSystem::Install(engine);
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    canvas = root;
    auto* background = Add("Background", root, {0, 0}, {0, 0});
    background->GetRectTransform()->Stretch();
    background->Tint(kBlue);
  }
  Image* Add(const char* name, GameObject* parent, Vec2 centre, Vec2 size, Color tint = Color::White()) {
    GameObject* o = GameObject::Create(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->AnchoredPosition(centre);
    rt->SizeDelta(size);
    auto* image = o->AddComponent<Image>();
    image->Tint(tint);
    return image;
  }
  // Canvas units from the centre to the captured picture's pixel (rows top-down).
  Color At(const platform::Image& shot, Vec2 fromCentre) {
    const int x = static_cast<int>(54 + fromCentre.x / 10), y = static_cast<int>(96 + fromCentre.y / 10);
    return shot.GetPixel(x, 191 - y);
  }

  Engine engine;
  RenderSystem* render = nullptr;
  GameObject* canvas = nullptr;
};

TEST_F(CanvasDrawerTest, DrawsInOrderWithMasksFadesAndFills) {
  Add("Red", canvas, {0, 0}, {400, 400}, kRed);
  Add("Green", canvas, {100, 0}, {400, 400}, kGreen);  // later sibling on top

  Image* window = Add("Window", canvas, {-300, 600}, {200, 200}, kBlue);
  window->Owner()->AddComponent<RectMask>();
  Add("Spill", window->Owner(), {0, 0}, {600, 600}, kRed);

  Image* faded = Add("Faded", canvas, {300, -600}, {200, 200}, kRed);
  faded->Owner()->AddComponent<CanvasGroup>()->Alpha(0);

  Image* bar = Add("Bar", canvas, {0, -800}, {800, 100}, kGreen);
  bar->Type(ImageType::Filled);
  bar->FillAmount(0.5f);

  const platform::Image shot = render->CaptureScreen();
  ASSERT_FALSE(shot.Empty());
  EXPECT_TRUE(Near(At(shot, {-150, 0}), kRed));
  EXPECT_TRUE(Near(At(shot, {50, 0}), kGreen));
  EXPECT_TRUE(Near(At(shot, {-300, 600}), kRed));   // inside the mask
  EXPECT_TRUE(Near(At(shot, {-300, 780}), kBlue));  // spilled past it: clipped
  EXPECT_TRUE(Near(At(shot, {300, -600}), kBlue));  // faded away
  EXPECT_TRUE(Near(At(shot, {-200, -800}), kGreen));
  EXPECT_TRUE(Near(At(shot, {200, -800}), kBlue));  // the unfilled half
}

}  // namespace
}  // namespace platform::ui
