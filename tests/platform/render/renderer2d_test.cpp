/*
 * Draws small scenes into off-screen targets and checks single pixels of the picture read back.
 * The fixture lends each test the shared renderer and a fresh target; a test calls Begin, submits
 * draws, and Finish ends the pass and returns the image. World y points up while image rows count
 * downwards, so in the default view the world point (x, y) falls at pixel (32 + x, 32 - y). Tests
 * with a target and view of their own call the renderer directly.
 */
#include "platform/render/renderer2d.h"

#include <gtest/gtest.h>

#include "gl_test_context.h"
#include "platform/render/font_atlas.h"
#include "platform/render/ortho_view.h"
#include "platform/render/render_target.h"
#include "platform/render/shader_program.h"
#include "platform/render/text_layout.h"
#include "platform/render/texture.h"

namespace platform {
namespace {

constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

// Colours read back from 8-bit targets are exact to within one step.
void ExpectColor(const Image& image, int x, int y, Color expected, float tolerance = 1.5f / 255) {
  // An 8-bit channel moves in steps of 1/255, and the extra half step leaves room for float
  // rounding. A value of 0.5, for example, may be stored as 127 or 128, about 0.002 off.
  const Color c = image.GetPixel(x, y);
  EXPECT_NEAR(c.r, expected.r, tolerance) << "at " << x << "," << y;
  EXPECT_NEAR(c.g, expected.g, tolerance) << "at " << x << "," << y;
  EXPECT_NEAR(c.b, expected.b, tolerance) << "at " << x << "," << y;
  EXPECT_NEAR(c.a, expected.a, tolerance) << "at " << x << "," << y;
}

// A 64 x 64 target with a 64 x 64 world (1 unit = 1 pixel), origin at the centre.
class Renderer2DTest : public ::testing::Test {
 protected:
  // The renderer belongs to SharedGl() and outlives the test, so counts from earlier tests would
  // still be in its statistics without the reset. The target is checked with ASSERT because Begin
  // and Finish dereference it.
  void SetUp() override {
    FIZZMUG_REQUIRE_GL();
    renderer_ = testing::SharedGl().renderer.get();
    target_ = RenderTarget::Create(64, 64);
    ASSERT_TRUE(target_);
    renderer_->ResetStats();
  }
  void Begin(Color clear = kBlue) {
    const OrthoView view{{0, 0}, 32, 64, 64};
    renderer_->Begin({.target = target_.get(), .viewProjection = view.WorldToClip(), .clear = clear});
  }
  // End has to come before the read: sort keys let a later draw go underneath an earlier one, so
  // the picture is not settled until the pass is closed.
  Image Finish(int channels = 4) {
    renderer_->End();
    return target_->ReadPixels(channels);
  }
  Renderer2D* renderer_ = nullptr;
  std::unique_ptr<RenderTarget> target_;
};

TEST_F(Renderer2DTest, ClearsAndFillsSolidQuads) {
  Begin();
  renderer_->Draw(QuadDraw{.size = {32, 32}, .color = kRed});  // centred, covering pixels 16..47
  const Image image = Finish();
  ExpectColor(image, 32, 32, kRed);
  // Pixels 17 and 14 sit just inside and just outside the left edge at 16, so a quad shifted by a
  // few pixels would fail here.
  ExpectColor(image, 17, 17, kRed);
  ExpectColor(image, 14, 32, kBlue);
  ExpectColor(image, 0, 0, kBlue);
  ExpectColor(image, 63, 63, kBlue);
}

TEST_F(Renderer2DTest, ReadBackRowsRunTopDownAndTexturesStayUpright) {
  // 2 x 2 picture: red top-left, green top-right, blue bottom-left, white bottom-right.
  Image picture = Image::Blank(2, 2, 4);
  picture.SetPixel(0, 0, kRed);
  picture.SetPixel(1, 0, kGreen);
  picture.SetPixel(0, 1, kBlue);
  picture.SetPixel(1, 1, Color::White());
  auto texture = Texture::FromImage(picture, TextureFilter::Nearest);
  EXPECT_FALSE(texture->IsUploaded());  // uploaded when first drawn
  Begin(Color::Black());
  renderer_->Draw(QuadDraw{.size = {64, 64}, .texture = texture.get()});
  // A quad placed in the upper half of the world must come out in the upper rows.
  const Image image = Finish();
  EXPECT_TRUE(texture->IsUploaded());
  // Each texel covers 32 x 32 pixels, so 5 and 58 (63 - 5) fall well inside opposite quarters. All
  // four colours differ, so a mirrored or swapped axis shows up as a wrong colour.
  ExpectColor(image, 5, 5, kRed);
  ExpectColor(image, 58, 5, kGreen);
  ExpectColor(image, 5, 58, kBlue);
  ExpectColor(image, 58, 58, Color::White());

  Begin(Color::Black());
  // Flipping both axes is a half turn: pixel (5, 5) now shows texel (1, 1), the white one.
  renderer_->Draw(QuadDraw{.size = {64, 64}, .texture = texture.get(), .flipX = true, .flipY = true});
  const Image flipped = Finish();
  ExpectColor(flipped, 5, 5, Color::White());
  ExpectColor(flipped, 58, 58, kRed);
}

TEST_F(Renderer2DTest, RgbReadBackDropsAlpha) {
  Begin({0.2f, 0.4f, 0.6f, 0.5f});
  const Image rgb = Finish(3);
  ASSERT_EQ(rgb.channels, 3);
  ASSERT_EQ(rgb.pixels.size(), 64u * 64 * 3);
  // The clear alpha of 0.5 is gone: GetPixel reports 1 for an image without an alpha channel.
  ExpectColor(rgb, 10, 10, {0.2f, 0.4f, 0.6f, 1});
}

TEST_F(Renderer2DTest, ReadsASubRectangle) {
  Begin();
  renderer_->Draw(QuadDraw{.transform = Affine2::Translate({-24, -24}), .size = {16, 16}, .color = kRed});
  renderer_->End();
  // Bottom-left 16 x 16 pixels in GL's counting hold the red quad.
  const Image corner = target_->ReadPixels(0, 0, 16, 16);
  ASSERT_EQ(corner.width, 16);
  ExpectColor(corner, 0, 0, kRed);
  ExpectColor(corner, 15, 15, kRed);
  // Columns 60 to 69 are asked for and the target ends at 63, so 4 remain. A rectangle that starts
  // past the edge gives an empty image.
  EXPECT_EQ(target_->ReadPixels(60, 60, 10, 10).width, 4);  // clipped to the target
  EXPECT_TRUE(target_->ReadPixels(70, 70, 4, 4).Empty());
}

TEST_F(Renderer2DTest, SortKeysDecideOverlapAndTiesKeepSubmissionOrder) {
  Begin();
  // Green has the lower key but comes second, so plain submission order would leave it on top.
  // White covers columns 42..61 and red 12..51; pixel 50 lies in their overlap, where equal keys
  // fall back to submission order.
  renderer_->Draw(QuadDraw{.size = {40, 40}, .color = kRed, .sortKey = 5});
  renderer_->Draw(QuadDraw{.size = {40, 40}, .color = kGreen, .sortKey = 1});
  renderer_->Draw(
      QuadDraw{.transform = Affine2::Translate({20, 0}), .size = {20, 20}, .color = Color::White(), .sortKey = 5});
  const Image image = Finish();
  ExpectColor(image, 32, 32, kRed);            // key 5 over key 1
  ExpectColor(image, 50, 32, Color::White());  // same key, later submission on top
}

TEST_F(Renderer2DTest, BlendsByAlphaAndAdds) {
  Begin(Color::Black());
  renderer_->Draw(QuadDraw{.transform = Affine2::Translate({-16, 0}), .size = {32, 64}, .color = {1, 0, 0, 0.5f}});
  renderer_->Draw(QuadDraw{.transform = Affine2::Translate({16, 0}), .size = {32, 64}, .color = {0, 0.25f, 0, 1}});
  // This lands on the opaque green already there and adds to it: 0.25 + 0.5 = 0.75, where ordinary
  // blending at alpha 1 would leave 0.5.
  renderer_->Draw(QuadDraw{.transform = Affine2::Translate({16, 0}),
                           .size = {32, 64},
                           .color = {0, 0.5f, 0, 1},
                           .blend = BlendMode::Additive});
  const Image image = Finish();
  // Alpha must stay at 1 as well. Weighting the source alpha by itself would give 0.5 * 0.5 + 0.5
  // * 1 = 0.75, so the alpha channel cannot use the same factors as the colours.
  ExpectColor(image, 10, 32, {0.5f, 0, 0, 1}, 2.5f / 255);  // over an opaque clear
  EXPECT_NEAR(image.GetPixel(50, 32).g, 0.75f, 2.5f / 255);
}

TEST_F(Renderer2DTest, GradientsRunFromTopToBottom) {
  Begin();
  renderer_->Draw(QuadDraw{.size = {64, 64}, .color = kRed, .gradient = true, .bottomColor = kGreen});
  const Image image = Finish();
  // Colour is taken at pixel centres: row 1 is 1.5 / 64 = 0.023 of the way down, so red is about
  // 0.977, and row 62 mirrors it in green. Row 32 is at 0.508, within the 0.03 of slack around one
  // half.
  EXPECT_GT(image.GetPixel(32, 1).r, 0.95f);
  EXPECT_GT(image.GetPixel(32, 62).g, 0.95f);
  EXPECT_NEAR(image.GetPixel(32, 32).r, 0.5f, 0.03f);
}

TEST_F(Renderer2DTest, RoundedRectanglesEllipsesAndRings) {
  Begin(Color::Black());
  renderer_->Draw(
      ShapeDraw{.transform = Affine2::Translate({-16, 16}), .size = {30, 30}, .cornerRadius = 10, .color = kRed});
  renderer_->Draw(ShapeDraw{
      .transform = Affine2::Translate({16, 16}), .size = {30, 20}, .kind = ShapeKind::Ellipse, .color = kGreen});
  renderer_->Draw(ShapeDraw{.transform = Affine2::Translate({0, -16}),
                            .size = {30, 30},
                            .kind = ShapeKind::Ellipse,
                            .outline = 4,
                            .color = Color::White()});
  const Image image = Finish();
  // Rounded square centred at pixel (16, 16) in image rows: corners cut, edges full.
  ExpectColor(image, 16, 16, kRed);
  ExpectColor(image, 2, 16, kRed);
  // (2, 2) is inside the square's bounds of 1..30 but outside the rounding: the corner circle has
  // its centre at (11, 11), and the pixel centre is 8.5 away on each axis, about 12 against a
  // radius of 10.
  ExpectColor(image, 2, 2, Color::Black());
  // Ellipse at (48, 16): wider than tall.
  ExpectColor(image, 48, 16, kGreen);
  ExpectColor(image, 35, 16, kGreen);
  ExpectColor(image, 48, 4, Color::Black());
  // Inside the ellipse's bounding box yet outside its curve: with half axes 15 and 10, (12.5 /
  // 15)^2 + (8.5 / 10)^2 is about 1.42, which is above 1.
  ExpectColor(image, 35, 7, Color::Black());
  // Ring at (32, 48): hollow middle, solid band.
  ExpectColor(image, 32, 48, Color::Black());
  ExpectColor(image, 32 + 13, 48, Color::White());
}

// Large rounded rectangles are drawn as a rim with the shape's maths and a
// plain middle: the picture must stay the shape's, gradient and ring alike.
TEST_F(Renderer2DTest, LargeRoundedRectanglesKeepTheirLookDrawnAsARimAndAMiddle) {
  auto big = RenderTarget::Create(256, 256);
  ASSERT_TRUE(big);
  const OrthoView view{{0, 0}, 128, 256, 256};
  renderer_->Begin({.target = big.get(), .viewProjection = view.WorldToClip(), .clear = Color::Black()});
  renderer_->Draw(ShapeDraw{.transform = Affine2::Translate({-64, 0}),
                            .size = {120, 200},
                            .cornerRadius = 20,
                            .color = kRed,
                            .gradient = true,
                            .bottomColor = kGreen});
  renderer_->Draw(ShapeDraw{.transform = Affine2::Translate({64, 0}),
                            .size = {120, 200},
                            .cornerRadius = 20,
                            .outline = 8,
                            .color = Color::White()});
  renderer_->End();
  // The ring has nothing to show in its hollow middle, so that piece is left out.
  EXPECT_EQ(renderer_->Stats().quads, 9) << "five pieces for the filled shape, four for the ring";
  const Image image = big->ReadPixels(4);
  // Filled, centred at pixel (64, 128), rows 28..227 from top (red) to bottom (green).
  ExpectColor(image, 64, 128, {0.5f, 0.5f, 0, 1}, 3.f / 255);
  // The centre of row 40 is 12.5 units below the top edge at 28, so 12.5 / 200, about 0.06, of the
  // red has turned to green.
  ExpectColor(image, 64, 40, {1 - 12.5f / 200, 12.5f / 200, 0, 1}, 3.f / 255);
  ExpectColor(image, 10, 128, {0.5f, 0.5f, 0, 1}, 3.f / 255);  // inside the rim, off the corners
  ExpectColor(image, 6, 30, Color::Black());                   // cut corner
  // Across the middle the gradient runs smoothly, without a step where the pieces meet.
  for (int y = 30; y < 226; ++y) {
    // One row moves green by 1 / 200, or 1.275 steps of 8 bits, which rounds to one or two steps.
    // A piece that restarted the gradient at its own top would jump far past these limits.
    const float step = image.GetPixel(64, y + 1).g - image.GetPixel(64, y).g;
    EXPECT_GE(step, -1.5f / 255) << "row " << y;
    EXPECT_LE(step, 3.5f / 255) << "row " << y;
  }
  // Ring: hollow middle, solid band.
  ExpectColor(image, 192, 128, Color::Black());
  ExpectColor(image, 192 - 56, 128, Color::White());
  ExpectColor(image, 192, 28 + 3, Color::White());
}

// A picture without transparency in full colour is drawn without blending;
// translucent ones, and opaque ones faded, must still show what is below.
TEST_F(Renderer2DTest, OpaquePicturesCoverAndTranslucentOnesStillBlend) {
  Image solid = Image::Blank(2, 2, 4, 255);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) solid.SetPixel(x, y, kGreen);
  Image holed = solid;
  holed.SetPixel(0, 0, Color::Clear());
  auto opaque = Texture::FromImage(solid, TextureFilter::Nearest);
  auto translucent = Texture::FromImage(holed, TextureFilter::Nearest);
  ASSERT_TRUE(opaque && translucent);
  EXPECT_TRUE(opaque->Opaque());
  EXPECT_FALSE(translucent->Opaque());
  Begin(kRed);
  renderer_->Draw(QuadDraw{.transform = Affine2::Translate({-16, 16}), .size = {32, 32}, .texture = opaque.get()});
  renderer_->Draw(QuadDraw{.transform = Affine2::Translate({16, 16}), .size = {32, 32}, .texture = translucent.get()});
  // The picture is opaque but the tint is not, so skipping the blend on the texture's mark alone
  // would show full green instead of half green over red.
  renderer_->Draw(QuadDraw{.transform = Affine2::Translate({-16, -16}),
                           .size = {32, 32},
                           .texture = opaque.get(),
                           .color = {1, 1, 1, 0.5f}});
  const Image image = Finish();
  ExpectColor(image, 16, 16, kGreen);
  ExpectColor(image, 40, 8, kRed);  // the transparent texel of the holed picture
  ExpectColor(image, 56, 24, kGreen);
  ExpectColor(image, 16, 48, {0.5f, 0.5f, 0, 1}, 2.5f / 255);  // faded: blended
}

TEST_F(Renderer2DTest, ClipRectanglesLimitDrawing) {
  Begin();
  // Clip rectangles are in pixels with y counted from the bottom, so y = 32 begins the top half.
  // Together the two leave columns 0..31 and image rows 0..31.
  renderer_->PushClip({0, 0, 32, 64});   // left half
  renderer_->PushClip({0, 32, 64, 32});  // and the top half: intersected
  renderer_->Draw(QuadDraw{.size = {64, 64}, .color = kRed});
  // Both pops happen before End, yet the red quad stays clipped: the clip in force at the Draw
  // call is what counts.
  renderer_->PopClip();
  renderer_->PopClip();
  renderer_->Draw(QuadDraw{.transform = Affine2::Translate({24, -24}), .size = {8, 8}, .color = kGreen});
  const Image image = Finish();
  ExpectColor(image, 10, 10, kRed);  // top-left quarter
  ExpectColor(image, 50, 10, kBlue);
  ExpectColor(image, 10, 50, kBlue);
  ExpectColor(image, 56, 56, kGreen);  // after the pops nothing is clipped
}

TEST_F(Renderer2DTest, BatchesByTextureAndCountsDrawCalls) {
  Image picture = Image::Blank(1, 1, 4, 255);
  auto a = Texture::FromImage(picture);
  auto b = Texture::FromImage(picture);
  Begin();
  // The keys 0..6 repeat and so reorder the quads, but with one texture throughout the sorted run
  // has no break, which gives a single draw call.
  for (int i = 0; i < 100; ++i) renderer_->Draw(QuadDraw{.size = {1, 1}, .texture = a.get(), .sortKey = i % 7});
  renderer_->End();
  EXPECT_EQ(renderer_->Stats().drawCalls, 1);
  EXPECT_EQ(renderer_->Stats().quads, 100);

  renderer_->ResetStats();
  Begin();
  // Rising keys fix the order b, a, b, a, so no two neighbours share a texture and each quad needs
  // a draw call of its own. Grouping by texture would save calls but break the overlap order.
  for (int i = 0; i < 10; ++i) renderer_->Draw(QuadDraw{.texture = (i % 2 ? a : b).get(), .sortKey = i});
  renderer_->End();
  EXPECT_EQ(renderer_->Stats().drawCalls, 10);
}

TEST_F(Renderer2DTest, DrawsTextFromTheAtlasUpToTheVisibleCount) {
  auto font = FontAtlas::Default();
  if (!font) GTEST_SKIP() << "DejaVu Sans is not installed";
  const TextLayout layout = TextLayout::Build(*font, "II",
                                              {.fontSize = 48,
                                               .color = Color::White(),
                                               .horizontal = HorizontalAlign::Center,
                                               .vertical = VerticalAlign::Middle},
                                              {-32, -32, 64, 64});
  ASSERT_EQ(layout.Glyphs().size(), 2u);
  const float firstX = layout.Glyphs()[0].quad.x + layout.Glyphs()[0].quad.width * 0.5f;
  const float secondX = layout.Glyphs()[1].quad.x + layout.Glyphs()[1].quad.width * 0.5f;
  const int firstColumn = static_cast<int>(firstX + 32), secondColumn = static_cast<int>(secondX + 32);

  Begin(Color::Black());
  renderer_->Draw(TextDraw{.font = font.get(), .layout = &layout, .tint = kRed, .visibleCharacters = 1});
  const Image image = Finish();
  ExpectColor(image, firstColumn, 32, kRed, 0.1f);
  ExpectColor(image, secondColumn, 32, Color::Black(), 0.1f);

  Begin(Color::Black());
  // Zero means no characters, not no limit.
  renderer_->Draw(TextDraw{.font = font.get(), .layout = &layout, .visibleCharacters = 0});
  EXPECT_EQ(Finish().GetPixel(firstColumn, 32), Color::Black());
}

TEST_F(Renderer2DTest, ARenderTargetDrawsUprightAsATexture) {
  // Paint red into the top half of a small target, then show that target.
  auto inner = RenderTarget::Create(8, 8);
  ASSERT_TRUE(inner);
  const OrthoView innerView{{0, 0}, 4, 8, 8};
  renderer_->Begin({.target = inner.get(), .viewProjection = innerView.WorldToClip(), .clear = kBlue});
  renderer_->Draw(QuadDraw{.transform = Affine2::Translate({0, 2}), .size = {8, 4}, .color = kRed});
  renderer_->End();
  // GL keeps a rendered picture with its bottom row first, unlike the top-first rows of Image. The
  // mark lets the renderer turn the texture over; without that, blue would appear at the top.
  EXPECT_TRUE(inner->ColorTexture()->FlippedY());

  Begin(Color::Black());
  renderer_->Draw(QuadDraw{.size = {64, 64}, .texture = inner->ColorTexture().get()});
  const Image image = Finish();
  ExpectColor(image, 32, 5, kRed);
  ExpectColor(image, 32, 58, kBlue);
}

TEST_F(Renderer2DTest, CustomShadersShareTheVertexStage) {
  // The source does not declare o_color, so CreateShader has to supply that along with the vertex
  // stage.
  auto shader = renderer_->CreateShader("uniform vec4 u_tint;\nvoid main() { o_color = u_tint; }\n", "tint");
  ASSERT_TRUE(shader);
  shader->SetColor("u_tint", kGreen);
  Begin();
  renderer_->Draw(QuadDraw{.size = {32, 32}, .shader = shader.get()});
  const Image image = Finish();
  ExpectColor(image, 32, 32, kGreen);
  ExpectColor(image, 2, 2, kBlue);
  EXPECT_EQ(renderer_->CreateShader("this is not glsl", "broken"), nullptr);
}

TEST_F(Renderer2DTest, RejectsUnusableTargetSizes) {
  EXPECT_EQ(RenderTarget::Create(0, 10), nullptr);
  EXPECT_EQ(RenderTarget::Create(10, -1), nullptr);
  // The upper limit holds for one side alone: 9000 is refused although the other side is just 10.
  EXPECT_EQ(RenderTarget::Create(9000, 10), nullptr);
  auto withDepth = RenderTarget::Create(16, 16, true);
  ASSERT_TRUE(withDepth);
  EXPECT_TRUE(withDepth->HasDepth());
}

}  // namespace
}  // namespace platform
