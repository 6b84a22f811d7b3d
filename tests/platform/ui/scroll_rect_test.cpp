/*
 * Scrolls a long list inside a shorter viewport, by setting its position and by dragging, and
 * checks where the content ends up. Drags run through the event system one frame per step, so the
 * scroll can build up a speed that carries on after the release. Other tests cover which drags the
 * scroll takes and how it takes one over from a button.
 */
#include "platform/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/rect_mask.h"
#include "ui_test_scene.h"

namespace platform::ui {
namespace {

using testing::ExpectNear;
using testing::UiTest;

class ScrollRectTest : public UiTest {
 protected:
  // A 600 x 800 viewport at the canvas centre over a 2000-high list whose
  // top starts at the viewport's top.
  void SetUp() override {
    Image* view = Box("Scroll", nullptr, {0, 0}, {600, 800});
    view->Owner()->AddComponent<RectMask>();
    scroll = view->Owner()->AddComponent<ScrollRect>();
    scroll->Horizontal(false);
    content = Element("Content", view->Owner(), {0, 0}, {0, 2000});
    // With the anchors on the viewport's top edge and the pivot at the content's top,
    // AnchoredPosition().y is the distance scrolled down, 0 at the top.
    content->Anchors({0, 1}, {1, 1});
    content->Pivot({0.5f, 1});
    scroll->Content(content);
  }
  // Drags from `from` by `by` pixels in `steps` frames.
  void Drag(Vec2 from, Vec2 by, int steps, bool release = true) {
    ui.PointerDown(Screen(from));
    for (int i = 1; i <= steps; ++i) {
      // The cast matters: with whole numbers i / steps would be 0 until the last step, and the
      // drag would become a single jump.
      ui.PointerMove(Screen(from + by * (static_cast<float>(i) / steps)));
      engine.RunFrames(1);
    }
    // Without the release the pointer stays down, and the caller must lift it.
    if (release) ui.PointerUp(Screen(from + by));
  }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, NormalisedPositionIsClampedAndMovesTheContent) {
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);
  // 1200 units of the list are hidden below the viewport at the top.
  const float cases[][3] = {{0, 0, 1200}, {0.5f, 0.5f, 600}, {1, 1, 0}, {-1, 0, 1200}, {2, 1, 0}};
  for (auto& c : cases) {
    scroll->VerticalNormalizedPosition(c[0]);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c[1], 1e-4f) << c[0];
    EXPECT_NEAR(content->AnchoredPosition().y, c[2], 1e-2f) << c[0];
  }
}

TEST_F(ScrollRectTest, ContentThatFitsRestsAtTheTop) {
  scroll->VerticalNormalizedPosition(0);
  content->SizeDelta({0, 500});  // shrinks while scrolled down
  // The offset was 1200, but a 500-high list in an 800-high viewport has nothing to scroll, so the
  // layout pass brings it back to 0. From then on the position reads 1 even after 0 is set.
  ui.UpdateLayout();
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3f);
  scroll->VerticalNormalizedPosition(0);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3f);
}

TEST_F(ScrollRectTest, DragFollowsTheFingerThenCoastsToTheEnd) {
  int changes = 0;
  scroll->OnValueChanged().AddListener([&](Vec2) { ++changes; });
  Drag({0, 0}, {0, 300}, 6);
  EXPECT_NEAR(content->AnchoredPosition().y, 300, 1e-2f);
  EXPECT_GT(changes, 0);
  EXPECT_GT(scroll->Velocity().y, 0);
  // The pointer is already up, so movement beyond 300 can come only from the remaining speed.
  engine.RunFrames(2);
  EXPECT_GT(content->AnchoredPosition().y, 300);
  engine.RunFrames(300);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4f);  // stopped at the bottom
  EXPECT_EQ(scroll->Velocity().y, 0);
}

TEST_F(ScrollRectTest, HoldingStillBeforeReleaseDoesNotFling) {
  Drag({0, 0}, {0, 200}, 4, false);
  engine.RunFrames(10);
  // The ten still frames have used up the drag's speed, so the content must stay at 200 after the
  // release.
  ui.PointerUp(Screen({0, 200}));
  engine.RunFrames(10);
  EXPECT_NEAR(content->AnchoredPosition().y, 200, 1e-2f);
}

TEST_F(ScrollRectTest, TakesOnlyDragsItCanScroll) {
  struct Case {
    const char* name;
    void (*setup)(ScrollRect&);
    Vec2 by;
    bool moves;
  };
  const Case cases[] = {
      {"vertical drag", [](ScrollRect&) {}, {0, 200}, true},
      {"sideways drag", [](ScrollRect&) {}, {200, 20}, false},
      {"vertical turned off", [](ScrollRect& s) { s.Vertical(false); }, {0, 200}, false},
      {"disabled", [](ScrollRect& s) { s.Enabled(false); }, {0, 200}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one scroll, so the switches an earlier case turned off and the position it
    // left are put back before the next setup.
    scroll->Vertical(true);
    scroll->Enabled(true);
    scroll->VerticalNormalizedPosition(1);
    c.setup(*scroll);
    Drag({0, 0}, c.by, 4);
    // A drag that is taken moves the content by 200, and the sideways one has just 20 of vertical
    // travel, so 100 separates the two outcomes.
    EXPECT_EQ(content->AnchoredPosition().y > 100, c.moves);
  }
}

TEST_F(ScrollRectTest, ADragOverAButtonScrollsInsteadOfClicking) {
  auto* button = Box("Item", content->Owner(), {0, -200}, {400, 200})->Owner()->AddComponent<Button>();
  // Box pins the item to the middle of the 2000-high list. Anchored to the list's top instead, its
  // offset of -200 puts it inside the viewport.
  button->GetComponent<RectTransform>()->Anchors({0.5f, 1}, {0.5f, 1});
  int clicks = 0;
  button->OnClick().AddListener([&] { ++clicks; });
  // The item's centre is 200 below the viewport's top (screen y 1160).
  Tap(Screen({0, 200}));
  EXPECT_EQ(clicks, 1);
  // The item moves 150 with the content, so the pointer is still over it at the release. There is
  // no second click because the scroll has taken the press away.
  Drag({0, 200}, {0, 150}, 3);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->IsPressed());
  EXPECT_NEAR(content->AnchoredPosition().y, 150, 1e-2f);
}

}  // namespace
}  // namespace platform::ui
