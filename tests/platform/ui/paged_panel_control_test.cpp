/*
 * Drives a pager of full-width panels by direct calls and by simulated drags, then checks which
 * panel is current, where the pages stand and what was reported. The fixture registers a panel
 * template that AddPanels later instantiates by its path, and a listener collects the reported
 * indices in `changes`. The current panel switches at the call or at the release, while the page
 * position may need further frames to catch up.
 */
#include "platform/ui/paged_panel_control.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/resources.h"
#include "platform/ui/scroll_rect.h"
#include "ui_test_scene.h"

namespace platform::ui {
namespace {

using testing::UiTest;

class PagedPanelControlTest : public UiTest {
 protected:
  // A full-width, 600-high pager at the canvas centre; panels are a tall
  // vertical list each, like the option panels.
  void SetUp() override {
    engine.GetResources().Register("UIPrefabs/Test/Panel", [](GameObject& root) {
      root.AddComponent<RectTransform>();
      root.AddComponent<Image>();
      auto* scroll = root.AddComponent<ScrollRect>();
      scroll->Horizontal(false);
      GameObject* list = GameObject::Create("List", &root);
      auto* rt = list->AddComponent<RectTransform>();
      rt->Anchors({0, 1}, {1, 1});
      rt->Pivot({0.5f, 1});
      rt->SizeDelta({0, 2000});
      scroll->Content(rt);
    });
    // The zero width is a size delta: once the anchors span the canvas, the pager is 1080 + 0
    // wide, and that width is one page.
    RectTransform* rt = Element("Pager", nullptr, {0, 0}, {0, 600});
    rt->Anchors({0, 0.5f}, {1, 0.5f});
    pager = rt->Owner()->AddComponent<PagedPanelControl>();
    pager->OnPanelChanged().AddListener([this](int i) { changes.push_back(i); });
  }
  // A failed assertion leaves only this helper, not the test that called it, so a test that relies
  // on the panels must check the count itself.
  void AddPanels(int n) {
    for (int i = 0; i < n; ++i) ASSERT_NE(pager->AddPanel("UIPrefabs/Test/Panel"), nullptr);
  }
  float PanelLeft(int i) { return pager->Panel(i)->GetComponent<RectTransform>()->ScreenRect().x; }
  // Drags sideways by `by` pixels over `frames` frames, then waits `hold`
  // frames before releasing and lets the snap finish.
  void Swipe(float by, int frames, int hold = 0) {
    const Vec2 from{540, 960};
    ui.PointerDown(from);
    for (int i = 1; i <= frames; ++i) {
      ui.PointerMove(from + Vec2{by * i / frames, 0});
      engine.RunFrames(1);
    }
    // Frames spent with the pointer still take the speed out of the drag, so only its distance
    // counts at the release. With a hold of 0 the pointer is let go at speed.
    engine.RunFrames(hold);
    ui.PointerUp(from + Vec2{by, 0});
    engine.RunFrames(40);
  }

  PagedPanelControl* pager = nullptr;
  std::vector<int> changes;
};

TEST_F(PagedPanelControlTest, PanelsFromTemplatesSitSideBySide) {
  EXPECT_EQ(pager->CurrentPanel(), -1);
  // A path without a template gives null and adds nothing, as the count of 3 below confirms.
  EXPECT_EQ(pager->AddPanel("UIPrefabs/Test/Missing"), nullptr);
  AddPanels(3);
  ASSERT_EQ(pager->PanelCount(), 3);
  EXPECT_EQ(pager->Panel(1)->Name(), "Panel");
  EXPECT_EQ(pager->Panel(1)->Parent(), pager->Content()->Owner());
  ui.UpdateLayout();
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(PanelLeft(i), 1080.f * i, 1e-2f);
  EXPECT_NEAR(pager->Panel(2)->GetComponent<RectTransform>()->Size().y, 600, 1e-3f);
  // The first panel becomes current just by being added, and listeners are not told.
  EXPECT_EQ(pager->CurrentPanel(), 0);
  EXPECT_TRUE(changes.empty());
}

TEST_F(PagedPanelControlTest, GoToSnapsAndReportsTheNewPanelAtOnce) {
  AddPanels(3);
  engine.GetTime().TimeScale(0);  // snapping runs in real time
  pager->GoToPanel(2);
  // No frame has run yet: the index and the report change within the call, and only the movement
  // is left for later frames.
  EXPECT_EQ(pager->CurrentPanel(), 2);
  EXPECT_EQ(pager->NearestPanel(), 2);
  EXPECT_TRUE(pager->IsMoving());
  EXPECT_EQ(changes, (std::vector<int>{2}));
  engine.RunFrames(30);
  EXPECT_FALSE(pager->IsMoving());
  EXPECT_EQ(pager->PagePosition(), 2);
  EXPECT_NEAR(PanelLeft(2), 0, 1e-2f);

  pager->GoToPanel(9);  // past the end: the last panel, already shown
  // The index -3 is raised to 0, and passing false puts the page there without any frames.
  pager->GoToPanel(-3, false);
  EXPECT_EQ(pager->CurrentPanel(), 0);
  EXPECT_EQ(pager->PagePosition(), 0);
  EXPECT_EQ(changes, (std::vector<int>{2, 0}));
}

TEST_F(PagedPanelControlTest, NextAndPreviousStopAtTheEnds) {
  AddPanels(3);
  // No frames run between these calls, so each must step from the current panel, not from where
  // the pages stand. The first and the fourth meet an end and report nothing.
  pager->PreviousPanel();
  pager->NextPanel();
  pager->NextPanel();
  pager->NextPanel();
  EXPECT_EQ(pager->CurrentPanel(), 2);
  pager->PreviousPanel();
  EXPECT_EQ(changes, (std::vector<int>{1, 2, 1}));
}

TEST_F(PagedPanelControlTest, NearestPanelFollowsTheDrag) {
  AddPanels(3);
  ui.PointerDown({540, 960});
  ui.PointerMove({540 - 756, 960});  // 0.7 of a page to the left
  // 756 / 1080 = 0.7 rounds to panel 1, yet the current panel stays 0 until the pointer is
  // released.
  EXPECT_NEAR(pager->PagePosition(), 0.7f, 1e-3f);
  EXPECT_EQ(pager->NearestPanel(), 1);
  EXPECT_EQ(pager->CurrentPanel(), 0);
  ui.PointerUp({540 - 756, 960});
  EXPECT_EQ(pager->CurrentPanel(), 1);
}

TEST_F(PagedPanelControlTest, SwipesTurnOnePageOrSnapBack) {
  struct Case {
    const char* name;
    int startPage;
    float by;
    int frames, hold;
    int page;
  };
  // 1080 pixels to a page; 600 units/s turns it, as does 0.2 of a page.
  const Case cases[] = {
      {"short slow drag snaps back", 0, -100, 10, 10, 0},
      {"long slow drag turns", 0, -330, 10, 10, 1},
      {"quick flick turns", 0, -100, 2, 0, 1},
      {"flick back turns back", 1, 100, 2, 0, 0},
      {"drag of almost two pages turns two", 0, -2000, 20, 10, 2},
      {"pulling before the first page stays", 0, 400, 4, 0, 0},
      {"flicking past the last page stays", 2, -300, 2, 0, 2},
  };
  AddPanels(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one pager, so each jumps to its own start page before the swipe.
    pager->GoToPanel(c.startPage, false);
    Swipe(c.by, c.frames, c.hold);
    EXPECT_EQ(pager->CurrentPanel(), c.page);
    EXPECT_EQ(pager->PagePosition(), static_cast<float>(c.page));
  }
}

TEST_F(PagedPanelControlTest, VerticalDragsScrollThePanelSidewaysOnesTurnPages) {
  AddPanels(2);
  auto* list = pager->Panel(0)->GetComponent<ScrollRect>();
  ui.PointerDown({540, 960});
  ui.PointerMove({545, 1160});
  ui.PointerUp({545, 1160});
  EXPECT_NEAR(list->Content()->AnchoredPosition().y, 200, 1e-2f);
  EXPECT_EQ(pager->PagePosition(), 0);

  // This drag starts over the same list, but the list has horizontal scrolling off, so the pager
  // gets it; 500 / 1080 = 0.46 of a page is enough to turn.
  Swipe(-500, 5, 5);
  EXPECT_EQ(pager->CurrentPanel(), 1);
}

}  // namespace
}  // namespace platform::ui
