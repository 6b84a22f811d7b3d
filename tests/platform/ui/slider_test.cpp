/*
 * Checks that a slider keeps its value in range and reports real changes, and that pressing or
 * dragging along the track sets the value. The fixture gives it a fill and a handle, whose
 * rectangles must follow the value, and collects the reported values in `changes`.
 */
#include "platform/ui/slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui_test_scene.h"

namespace platform::ui {
namespace {

using testing::ExpectNear;
using testing::UiTest;

class SliderTest : public UiTest {
 protected:
  // A 500-wide hue slider centred on the canvas with a fill and a handle.
  void SetUp() override {
    Image* track = Box("Hue", nullptr, {0, 0}, {500, 40});
    slider = track->Owner()->AddComponent<Slider>();
    fill = Element("Fill", track->Owner(), {0, 0}, {0, 0});
    handle = Element("Handle", track->Owner(), {0, 0}, {40, 60});
    slider->FillRect(fill);
    slider->HandleRect(handle);
    slider->OnValueChanged().AddListener([this](float v) { changes.push_back(v); });
  }
  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  std::vector<float> changes;
};

TEST_F(SliderTest, ValueIsKeptInRange) {
  slider->MinValue(-2);
  slider->MaxValue(8);
  const float cases[][2] = {{3.5f, 3.5f}, {-10, -2}, {8, 8}, {100, 8}};
  for (auto& c : cases) {
    slider->Value(c[0]);
    EXPECT_EQ(slider->Value(), c[1]) << c[0];
  }
  EXPECT_EQ(changes, (std::vector<float>{3.5f, -2, 8}));  // 100 leaves it at 8: no change

  slider->WholeNumbers(true);
  slider->Value(3.4f);
  EXPECT_EQ(slider->Value(), 3);
  // Lowering the maximum changes the value from 3 to 2 and reports it. The silent set to -1 adds
  // no report, so 2 stays the last one, and (-1 + 2) / (2 + 2) = 0.25.
  slider->MaxValue(2);  // narrowing the range pulls the value in
  EXPECT_EQ(slider->Value(), 2);
  slider->SetValueWithoutNotify(-1);
  EXPECT_EQ(changes.back(), 2);
  EXPECT_EQ(slider->NormalizedValue(), 0.25f);
}

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheTrack) {
  // The track runs from -250 to 250, so 125 is (125 + 250) / 500 = 0.75. The press alone sets it,
  // and the fill becomes 0.75 * 500 = 375 wide.
  ui.PointerDown(Screen({125, 0}));  // three quarters along
  EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
  ExpectNear(fill->ScreenRect(), {290, 940, 375, 40});
  EXPECT_NEAR(handle->ScreenRect().x + 20, 290 + 375, 1e-3f);
  ui.PointerMove(Screen({-300, 10}));  // past the left end
  EXPECT_EQ(slider->Value(), 0);
  ui.PointerUp(Screen({-300, 10}));

  slider->Interactable(false);
  // This point would give 0.9, but a slider that is not interactable keeps its 0.
  ui.PointerDown(Screen({200, 0}));
  ui.PointerUp(Screen({200, 0}));
  EXPECT_EQ(slider->Value(), 0);
}

}  // namespace
}  // namespace platform::ui
