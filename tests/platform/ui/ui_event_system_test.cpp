/*
 * Checks which object a screen point reaches and what a press then does. Hit tests come first:
 * drawing order within and between canvases, and the states that let a press fall through. Pointer
 * events follow, where a press goes up from the graphic hit to a receiver such as a Button, which
 * also gets the release. The last tests cover PressPoint and Pressables, which must agree with
 * those same rules. Positions are canvas units from the centre, turned into pixels by Screen().
 */
#include "platform/ui/ui_event_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_mask.h"
#include "ui_test_scene.h"

namespace platform::ui {
namespace {

using testing::UiTest;

// Logs the events in order, so a test can tell that a release reached this object even when no
// click came of it. Overriding the pointer handlers is enough to make its object a receiver, with
// no Button needed.
struct PressRecorder : Component {
  std::vector<std::string> log;
  void OnPointerDown(const PointerEvent&) override { log.push_back("down"); }
  void OnPointerUp(const PointerEvent&) override { log.push_back("up"); }
};

class UiEventSystemTest : public UiTest {};

TEST_F(UiEventSystemTest, TopmostGraphicWinsInDrawingOrder) {
  Image* under = Box("Under", nullptr, {0, 0}, {400, 400});
  Image* over = Box("Over", nullptr, {100, 0}, {400, 400});
  Image* child = Box("Child", under->Owner(), {-150, 0}, {50, 50});
  // Under spans x -200 to 200 and Over -100 to 300, so both contain 150, while -150 is left of
  // Over and inside Child.
  EXPECT_EQ(ui.HitTest(Screen({150, 0})), over->Owner());    // later sibling over earlier
  EXPECT_EQ(ui.HitTest(Screen({-150, 0})), child->Owner());  // child over parent
  EXPECT_EQ(ui.HitTest(Screen({-150, 150})), under->Owner());
  EXPECT_EQ(ui.HitTest(Screen({600, 0})), nullptr);
  // The list runs from front to back, so its first entry agrees with HitTest.
  EXPECT_EQ(ui.RaycastAll(Screen({150, 0})), (std::vector<GameObject*>{over->Owner(), under->Owner()}));
}

TEST_F(UiEventSystemTest, CanvasesHitBySortingOrderThenActivation) {
  Image* base = Box("Base", nullptr, {0, 0}, {400, 400});
  GameObject* popupCanvas = GameObject::Create("PopupCanvas");
  popupCanvas->AddComponent<Canvas>()->SortingOrder(10);
  GameObject* popup = Box("Popup", popupCanvas, {0, 0}, {200, 200})->Owner();
  GameObject* laterCanvas = GameObject::Create("Later");
  laterCanvas->AddComponent<Canvas>();
  GameObject* later = Box("LaterBox", laterCanvas, {0, 0}, {300, 300})->Owner();

  EXPECT_EQ(ui.HitTest(Screen({0, 0})), popup);    // order 10 above order 0
  // The popup reaches only 100 units from the centre, so at 120 the choice is between Later (150)
  // and Base (200), both of order 0.
  EXPECT_EQ(ui.HitTest(Screen({120, 0})), later);  // equal order: activated later is on top
  popupCanvas->SetActive(false);
  EXPECT_EQ(ui.HitTest(Screen({0, 0})), later);
  laterCanvas->SetActive(false);
  EXPECT_EQ(ui.HitTest(Screen({0, 0})), base->Owner());
}

// Each case changes the top box so that a press must fall through to the
// box under it, or (blocks = true) must still stop at it.
TEST_F(UiEventSystemTest, WhatPressesIgnore) {
  // `change` runs once both boxes are built; `topStillHit` picks whether the top box or the bottom
  // one is expected afterwards.
  struct Case {
    const char* name;
    std::function<void(Image& top, GameObject& holder)> change;
    bool topStillHit;
  };
  const Case cases[] = {
      {"inactive", [](Image& top, GameObject&) { top.Owner()->SetActive(false); }, false},
      {"holder inactive", [](Image&, GameObject& holder) { holder.SetActive(false); }, false},
      {"not a raycast target", [](Image& top, GameObject&) { top.RaycastTarget(false); }, false},
      {"graphic disabled", [](Image& top, GameObject&) { top.Enabled(false); }, false},
      {"destroyed this frame", [](Image& top, GameObject&) { GameObject::Destroy(top.Owner()); }, false},
      {"faded group letting presses through",
       [](Image&, GameObject& holder) {
         auto* g = holder.AddComponent<CanvasGroup>();
         // Alpha alone does not let presses through, as the "faded group that still blocks" case
         // shows; BlocksRaycasts(false) is what does.
         g->Alpha(0);
         g->BlocksRaycasts(false);
       },
       false},
      {"masked away",
       [](Image&, GameObject& holder) {
         holder.AddComponent<RectMask>();
         // The mask shrinks to 5 units either side of the centre while Top stays 400 wide, so the
         // tested point is in Top but outside the mask.
         holder.GetComponent<RectTransform>()->SizeDelta({10, 10});
       },
       false},
      {"faded group that still blocks",
       [](Image&, GameObject& holder) { holder.AddComponent<CanvasGroup>()->Alpha(0); }, true},
      {"transparent image", [](Image& top, GameObject&) { top.Alpha(0); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own engine and canvas, so a box disabled or destroyed by one case cannot
    // affect the next.
    Engine fresh;
    UiEventSystem& events = UiEventSystem::Install(fresh);
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    auto make = [](const char* name, GameObject* parent, Vec2 size) {
      GameObject* o = GameObject::Create(name, parent);
      o->AddComponent<RectTransform>()->SizeDelta(size);
      return o;
    };
    // Holder has no graphic, so it is never hit itself: once Top drops out, Bottom is the next one
    // down.
    GameObject* bottom = make("Bottom", root, {400, 400});
    bottom->AddComponent<Image>();
    GameObject* holder = make("Holder", root, {400, 400});
    Image* top = make("Top", holder, {400, 400})->AddComponent<Image>();
    c.change(*top, *holder);
    // 100 units from the centre: outside the 10-unit mask.
    EXPECT_EQ(events.HitTest(Screen({100, 100})), c.topStillHit ? top->Owner() : bottom);
  }
}

TEST_F(UiEventSystemTest, PressBubblesFromIconToButtonAndReleaseReturnsToIt) {
  Image* face = Box("Button", nullptr, {0, 0}, {300, 120});
  auto* button = face->Owner()->AddComponent<Button>();
  auto* recorder = face->Owner()->AddComponent<PressRecorder>();
  Image* icon = Box("Icon", face->Owner(), {-100, 0}, {80, 80});
  Label* caption = Element("Caption", face->Owner(), {40, 0}, {200, 100})->Owner()->AddComponent<Label>();
  caption->Text("Play");
  int clicks = 0;
  button->OnClick().AddListener([&] { ++clicks; });

  EXPECT_TRUE(ui.PointerDown(Screen({-100, 0})));  // on the icon
  EXPECT_TRUE(button->IsPressed());
  // The label is not hit, so this release lands on the button's own face, and press and release
  // share a receiver, which makes a click.
  EXPECT_TRUE(ui.PointerUp(Screen({40, 0})));  // over the caption, still the button
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"down", "up"}));
  EXPECT_EQ(ui.HitTest(Screen({40, 0})), face->Owner()) << "labels do not take presses";
  EXPECT_EQ(ui.HitTest(Screen({-100, 0})), icon->Owner());

  // Released away from the button: the release still reaches it, no click.
  ui.PointerDown(Screen({0, 0}));
  // The button ends at 150 by 60 from its centre, so (400, 400) is well outside it.
  ui.PointerMove(Screen({400, 400}));
  ui.PointerUp(Screen({400, 400}));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"down", "up", "down", "up"}));
  EXPECT_FALSE(button->IsPressed());
}

TEST_F(UiEventSystemTest, NonInteractableButtonsDoNotClickButStillBlock) {
  int underClicks = 0, overClicks = 0;
  auto* under = Box("Under", nullptr, {0, 0}, {400, 400})->Owner()->AddComponent<Button>();
  under->OnClick().AddListener([&] { ++underClicks; });
  // The group element has no image, so it blocks nothing itself; it only carries the CanvasGroup
  // added later.
  GameObject* group = Element("Group", nullptr, {0, 0}, {400, 400})->Owner();
  auto* over = Box("Over", group, {0, 0}, {200, 200})->Owner()->AddComponent<Button>();
  over->OnClick().AddListener([&] { ++overClicks; });

  Tap(Screen({0, 0}));
  EXPECT_EQ(overClicks, 1);

  over->Interactable(false);
  Tap(Screen({0, 0}));
  EXPECT_EQ(overClicks, 1);
  // A disabled button must swallow the tap; passing it on would click the button hidden beneath.
  EXPECT_EQ(underClicks, 0);

  over->Interactable(true);
  // Over is interactable again by its own flag here, so only the parent's group can stop this tap.
  group->AddComponent<CanvasGroup>()->Interactable(false);
  Tap(Screen({0, 0}));
  EXPECT_EQ(overClicks, 1);
  EXPECT_FALSE(over->IsInteractable());

  Tap(Screen({150, 150}));  // outside the top button
  EXPECT_EQ(underClicks, 1);
}

TEST_F(UiEventSystemTest, PressesOffTheUiAreLeftToTheScene) {
  Box("Small", nullptr, {0, 0}, {100, 100});
  // The false result tells the caller that the UI did not take the press; the move and the release
  // that follow it must report the same.
  EXPECT_FALSE(ui.PointerDown(Screen({300, 300})));
  EXPECT_FALSE(ui.PointerMove(Screen({310, 300})));
  EXPECT_FALSE(ui.PointerUp(Screen({310, 300})));
}

TEST_F(UiEventSystemTest, PressPointTellsWhyAControlCannotBePressed) {
  GameObject* target = Box("Target", nullptr, {0, 0}, {200, 200})->Owner();
  std::string why;
  ASSERT_TRUE(ui.PressPoint(*target, &why).has_value());

  GameObject* cover = Box("Cover", nullptr, {0, 0}, {600, 600})->Owner();
  EXPECT_FALSE(ui.PressPoint(*target, &why).has_value());
  // The reason names the covering object by its path from the canvas root.
  EXPECT_NE(why.find("covered by 'Canvas/Cover'"), std::string::npos) << why;

  // With the cover gone, the target's own inactive state is the only reason left to report.
  cover->SetActive(false);
  target->SetActive(false);
  EXPECT_FALSE(ui.PressPoint(*target, &why).has_value());
  EXPECT_NE(why.find("not active"), std::string::npos) << why;
}

// What a random player may press: each receiver once (not the icon inside a
// button), nothing covered, masked away or passive.
TEST_F(UiEventSystemTest, PressablesAreTheReceiversAPressWouldReach) {
  GameObject* button = Box("Button", nullptr, {-300, 0}, {200, 200})->Owner();
  button->AddComponent<Button>();
  Box("Icon", button, {0, 0}, {80, 80});
  Box("Picture", nullptr, {300, 0}, {200, 200});  // shown, but nothing takes its presses
  GameObject* under = Box("Under", nullptr, {0, 500}, {200, 200})->Owner();
  under->AddComponent<Button>();
  // Cover has no receiver of its own, yet its image still stops presses, so Under must be left
  // out.
  Box("Cover", nullptr, {0, 500}, {400, 400});
  GameObject* list = Box("List", nullptr, {0, -500}, {200, 200})->Owner();
  list->AddComponent<RectMask>();
  // Its centre is 300 below the list's, while the mask ends at 100, so the whole button is
  // clipped.
  GameObject* outside = Box("Outside", list, {0, -300}, {100, 100})->Owner();
  outside->AddComponent<Button>();
  GameObject* inside = Box("Inside", list, {0, 0}, {100, 100})->Owner();
  inside->AddComponent<PressRecorder>();

  std::vector<std::string> names;
  for (const auto& p : ui.Pressables()) {
    names.push_back(p.object->Name());
    // The point listed must match the one PressPoint finds; the -1 fallback makes a missing point
    // show up as a mismatch.
    EXPECT_EQ(ui.PressPoint(*p.object).value_or(Vec2{-1, -1}).x, p.point.x);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Button", "Inside"}));
}

}  // namespace
}  // namespace platform::ui
