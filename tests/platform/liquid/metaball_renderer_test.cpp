// The metaball pass through the real renderer on a headless GL ES device:
// drops become one fluid, colours mix where drops meet, single drops are
// soft round blobs cut at the alpha cut-off.
#include "platform/liquid/metaball_renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/render/graphics_device.h"
#include "platform/render/ortho_view.h"
#include "platform/render/render_target.h"
#include "platform/render/renderer2d.h"
#include "platform/render/texture.h"
#include "tests/support/gl_required.h"

using namespace platform;

namespace {

class MetaballRendererTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    device_ = GraphicsDevice::Create({.headless = true, .width = 64, .height = 64});
    if (device_) renderer_ = Renderer2D::Create();
  }
  static void TearDownTestSuite() {
    renderer_.reset();
    device_.reset();
  }
  void SetUp() override {
    FIZZMUG_SKIP_WITHOUT_GL(renderer_ != nullptr);
    metaballs = MetaballRenderer::Create(*renderer_);
    ASSERT_NE(metaballs, nullptr);
    field = RenderTarget::Create(100, 50);  // half of the 200 x 100 picture
    picture = RenderTarget::Create(200, 100);
    ASSERT_TRUE(field && picture);
  }

  // Draws the drops as fluid over white, through a 4 x 2 world view at the origin.
  // With `covered`, the fluid is drawn over MetaballRenderer::Cover's
  // rectangles (as the liquid kit draws it) instead of the bounds.
  Image Render(const std::vector<MetaballDrop>& drops, float cutoff = 0.6f, bool covered = false) {
    OrthoView view{{0, 0}, 1, 100, 50};
    renderer_->Begin({.target = field.get(), .viewProjection = view.WorldToClip(), .clear = Color::Clear()});
    metaballs->DrawBlobs(*renderer_, drops);
    renderer_->End();
    OrthoView screen{{0, 0}, 1, 200, 100};
    renderer_->Begin({.target = picture.get(), .viewProjection = screen.WorldToClip(), .clear = Color::White()});
    if (covered) {
      for (const Rect& part : MetaballRenderer::Cover(drops, 2 * 4.f / 100))
        metaballs->DrawFluid(*renderer_, *field->ColorTexture(), view, part, cutoff, 1);
    } else {
      metaballs->DrawFluid(*renderer_, *field->ColorTexture(), view, MetaballRenderer::Bounds(drops), cutoff, 1);
    }
    renderer_->End();
    return picture->ReadPixels(4);
  }
  // World point to the picture's pixel (rows top-down).
  static Color At(const Image& image, Vec2 world) {
    const int x = static_cast<int>((world.x + 2) / 4 * 200);
    const int y = static_cast<int>((1 - world.y) / 2 * 100);
    return image.GetPixel(x, y);
  }
  static bool IsBackground(Color c) { return c.r > 0.97f && c.g > 0.97f && c.b > 0.97f; }

  static std::unique_ptr<GraphicsDevice> device_;
  static std::unique_ptr<Renderer2D> renderer_;
  std::unique_ptr<MetaballRenderer> metaballs;
  std::unique_ptr<RenderTarget> field, picture;
};

std::unique_ptr<GraphicsDevice> MetaballRendererTest::device_;
std::unique_ptr<Renderer2D> MetaballRendererTest::renderer_;

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

}  // namespace

TEST_F(MetaballRendererTest, ALoneDropIsARoundBlobCutAtTheCutOff) {
  const Image image = Render({{{0, 0}, 0.5f, kRed}});
  const Color center = At(image, {0, 0});
  EXPECT_GT(center.r, 0.7f);
  EXPECT_LT(center.g, 0.2f);
  // (1 - r^2)^2 = 0.6 at r = 0.47 of the blob radius.
  for (Vec2 inside : {Vec2{0.18f, 0}, Vec2{-0.18f, 0}, Vec2{0, 0.18f}, Vec2{0, -0.18f}})
    EXPECT_FALSE(IsBackground(At(image, inside))) << inside.x << "," << inside.y;
  for (Vec2 outside : {Vec2{0.3f, 0}, Vec2{-0.3f, 0}, Vec2{0, 0.3f}, Vec2{0, -0.3f}})
    EXPECT_TRUE(IsBackground(At(image, outside))) << outside.x << "," << outside.y;
}

TEST_F(MetaballRendererTest, ALowerCutOffShowsMoreOfEachDrop) {
  EXPECT_TRUE(IsBackground(At(Render({{{0, 0}, 0.5f, kRed}}, 0.6f), {0.3f, 0})));
  EXPECT_FALSE(IsBackground(At(Render({{{0, 0}, 0.5f, kRed}}, 0.2f), {0.3f, 0})));
}

TEST_F(MetaballRendererTest, NearDropsFlowTogetherAndMixTheirColours) {
  // Apart: a gap of background between them.
  Image image = Render({{{-0.8f, 0}, 0.5f, kRed}, {{0.8f, 0}, 0.5f, kBlue}});
  EXPECT_TRUE(IsBackground(At(image, {0, 0})));
  // Close (their visible discs would not touch on their own): one fluid,
  // bridged in a colour between the two.
  image = Render({{{-0.3f, 0}, 0.5f, kRed}, {{0.3f, 0}, 0.5f, kBlue}});
  const Color middle = At(image, {0, 0});
  EXPECT_FALSE(IsBackground(middle));
  EXPECT_GT(middle.r, 0.15f);
  EXPECT_GT(middle.b, 0.15f);
  EXPECT_LT(middle.g, 0.2f);
  const Color left = At(image, {-0.35f, 0}), right = At(image, {0.35f, 0});
  EXPECT_GT(left.r, left.b) << "each side keeps its own colour";
  EXPECT_GT(right.b, right.r);
}

TEST_F(MetaballRendererTest, OnlyTheLiquidsBoundsAreTouched) {
  const Image image = Render({{{1.5f, 0.5f}, 0.3f, kBlue}});
  EXPECT_FALSE(IsBackground(At(image, {1.5f, 0.5f})));
  EXPECT_TRUE(IsBackground(At(image, {-1.5f, -0.5f})));
  EXPECT_EQ(MetaballRenderer::Bounds({}), Rect{});
  const Rect b = MetaballRenderer::Bounds(std::vector<MetaballDrop>{{{1, 1}, 0.5f, kRed}, {{-1, 0}, 0.25f, kRed}});
  EXPECT_EQ(b, (Rect{-1.25f, -0.25f, 2.75f, 1.75f}));
}

// The liquid kit draws the fluid only over the cells its blobs touch: the
// picture must be the same as over the whole bounds, to the pixel.
TEST_F(MetaballRendererTest, TheCoverDrawsTheSameFluidAsTheBounds) {
  // Two heaps far apart and a drop in the air between them: most of the
  // bounding rectangle is empty.
  std::vector<MetaballDrop> drops;
  for (int i = 0; i < 12; ++i) {
    drops.push_back({{-1.7f + 0.12f * (i % 4), -0.8f + 0.12f * static_cast<float>(i / 4)}, 0.2f, kRed});
    drops.push_back({{1.3f + 0.12f * (i % 4), -0.8f + 0.12f * static_cast<float>(i / 4)}, 0.2f, kBlue});
  }
  drops.push_back({{0, 0.6f}, 0.25f, kRed});
  const Image whole = Render(drops), covered = Render(drops, 0.6f, true);
  ASSERT_EQ(whole.pixels.size(), covered.pixels.size());
  EXPECT_TRUE(whole.pixels == covered.pixels);
  EXPECT_FALSE(IsBackground(At(covered, {0, 0.6f})));
  EXPECT_TRUE(IsBackground(At(covered, {0, -0.6f})));
}

TEST_F(MetaballRendererTest, TheCoverHoldsEveryBlobAndLeavesTheGapsOut) {
  EXPECT_TRUE(MetaballRenderer::Cover({}, 0.1f).empty());
  const std::vector<MetaballDrop> drops{
      {{-1.5f, -0.5f}, 0.2f, kRed}, {{1.5f, 0.5f}, 0.2f, kRed}, {{1.2f, 0.4f}, 0.1f, kRed}};
  const float margin = 0.05f;
  const std::vector<Rect> cover = MetaballRenderer::Cover(drops, margin);
  float area = 0;
  for (const Rect& r : cover) area += r.width * r.height;
  const Rect bounds = MetaballRenderer::Bounds(drops);
  EXPECT_LT(area, 0.25f * (bounds.width + 2 * margin) * (bounds.height + 2 * margin));
  // Every point of every blob, grown by the margin, lies in some rectangle.
  for (const MetaballDrop& d : drops)
    for (float fx = -1; fx <= 1; fx += 0.25f)
      for (float fy = -1; fy <= 1; fy += 0.25f) {
        const Vec2 p{d.position.x + fx * (d.radius + margin), d.position.y + fy * (d.radius + margin)};
        bool inside = false;
        for (const Rect& r : cover)
          inside = inside || (p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height);
        EXPECT_TRUE(inside) << p.x << "," << p.y;
      }
  // A drop flung far away coarsens the grid instead of growing it.
  const std::vector<MetaballDrop> flung{{{0, 0}, 0.01f, kRed}, {{1000, 1000}, 0.01f, kRed}};
  EXPECT_LE(MetaballRenderer::Cover(flung, 0).size(), 2u);
}
