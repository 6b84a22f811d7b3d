#include "platform/ui/image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/sprite_registry.h"
#include "platform/ui/radial_fill.h"
#include "ui_test_scene.h"

namespace platform::ui {
namespace {

using testing::ExpectNear;
using testing::UiTest;

class ImageTest : public UiTest {};

TEST_F(ImageTest, FillAmountIsClamped) {
  Image* image = Box("Bar", nullptr, {0, 0}, {100, 20});
  const float cases[][2] = {{-0.5f, 0}, {0, 0}, {0.25f, 0.25f}, {1, 1}, {3, 1}};
  for (auto& c : cases) {
    image->FillAmount(c[0]);
    EXPECT_EQ(image->FillAmount(), c[1]) << c[0];
  }
}

TEST_F(ImageTest, NativeSizeFromTheRegisteredSprite) {
  auto* sprites = engine.AddSystem(std::make_unique<SpriteRegistry>());
  sprites->Register("icon", platform::Image::Blank(64, 32));
  sprites->Register("icon@2x", platform::Image::Blank(64, 32), 200);
  Image* image = Box("Icon", nullptr, {0, 0}, {10, 10});
  image->SpriteName("icon");
  image->SetNativeSize();
  ExpectNear(image->GetRectTransform()->Size(), {64, 32});
  image->SpriteName("icon@2x");
  ExpectNear(image->NativeSize(), {32, 16});

  // An unknown name keeps the size and shows the tint alone.
  image->SpriteName("missing");
  EXPECT_EQ(image->GetSprite(), nullptr);
  image->SetNativeSize();
  ExpectNear(image->GetRectTransform()->Size(), {64, 32});
  // Art registered later is picked up.
  sprites->Register("missing", platform::Image::Blank(8, 8));
  EXPECT_NE(image->GetSprite(), nullptr);
}

double Area(const std::vector<Rect>& rects) {
  double a = 0;
  for (const Rect& r : rects) a += r.width * r.height;
  return a;
}

bool Covers(const std::vector<Rect>& rects, Vec2 p) {
  for (const Rect& r : rects)
    if (r.Contains(p)) return true;
  return false;
}

TEST(RadialFillTest, CoversTheSweptShareOfThePicture) {
  // Sweeps that end on a quadrant edge or a diagonal have exact areas.
  struct Case {
    float amount;
    double area;
  };
  for (const Case& c :
       {Case{0, 0}, Case{0.125f, 0.125}, Case{0.25f, 0.25}, Case{0.5f, 0.5}, Case{0.875f, 0.875}, Case{1, 1}}) {
    EXPECT_NEAR(Area(RadialFillRects(c.amount, RadialOrigin::Top, true, 48)), c.area, 0.02) << c.amount;
  }
}

// Strips meet along the diagonal without gaps (a seam shows on screen) or
// overlaps (a translucent fill would darken there).
TEST(RadialFillTest, StripsTileTheWedgeWithoutSeamsOrOverlaps) {
  const float amount = 0.3f;  // clockwise from the top to 18 degrees past the bottom-right diagonal
  const auto rects = RadialFillRects(amount, RadialOrigin::Top, true, 32);
  for (size_t i = 0; i < rects.size(); ++i)
    for (size_t j = i + 1; j < rects.size(); ++j) {
      const Rect& a = rects[i];
      const Rect& b = rects[j];
      const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
      const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
      ASSERT_FALSE(w > 1e-5f && h > 1e-5f) << "rects " << i << " and " << j << " overlap";
    }
  // The swept share of the square, by sampling.
  int inside = 0, total = 0;
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 400; ++x, ++total) {
      const float dx = (x + 0.5f) / 400 - 0.5f, dy = (y + 0.5f) / 400 - 0.5f;
      float clockwiseFromTop = std::atan2(dx, dy) / (2 * 3.14159265f);
      if (clockwiseFromTop < 0) clockwiseFromTop += 1;
      if (clockwiseFromTop <= amount) ++inside;
    }
  EXPECT_NEAR(Area(rects), static_cast<double>(inside) / total, 0.01);
}

TEST(RadialFillTest, SweepsFromItsOriginInItsDirection) {
  // A quarter from the top, clockwise: the top-right quadrant.
  auto quarter = RadialFillRects(0.25f, RadialOrigin::Top, true, 16);
  EXPECT_TRUE(Covers(quarter, {0.8f, 0.8f}));
  EXPECT_FALSE(Covers(quarter, {0.2f, 0.8f}));
  // Counter-clockwise it is the top-left one.
  auto back = RadialFillRects(0.25f, RadialOrigin::Top, false, 16);
  EXPECT_TRUE(Covers(back, {0.2f, 0.8f}));
  EXPECT_FALSE(Covers(back, {0.8f, 0.8f}));
  // From the bottom, a third clockwise reaches past the left side into the
  // top-left quadrant but not its upper part near the top.
  auto third = RadialFillRects(1.f / 3, RadialOrigin::Bottom, true, 32);
  EXPECT_TRUE(Covers(third, {0.2f, 0.3f}));
  EXPECT_TRUE(Covers(third, {0.1f, 0.6f}));
  EXPECT_FALSE(Covers(third, {0.45f, 0.95f}));
  EXPECT_FALSE(Covers(third, {0.8f, 0.3f}));
}

}  // namespace
}  // namespace platform::ui
