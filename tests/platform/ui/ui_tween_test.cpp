/*
 * Runs the UI tween shortcuts on real elements for a set time and checks the values they leave. It
 * also checks that tweens which are killed, or lose their element, never report completion.
 */
#include "platform/ui/ui_tween.h"

#include <gtest/gtest.h>

#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "ui_test_scene.h"

namespace platform::ui {
namespace {

using testing::ExpectNear;
using testing::UiTest;

class UiTweenTest : public UiTest {};

TEST_F(UiTweenTest, ShortcutsReachTheirEndValues) {
  Image* bar = Box("Bar", nullptr, {0, 0}, {400, 40});
  bar->FillAmount(0);
  auto* group = bar->Owner()->AddComponent<CanvasGroup>();
  group->Alpha(0);
  Label* label = Element("Caption", nullptr, {0, 0}, {100, 100})->Owner()->AddComponent<Label>();
  auto* rt = bar->GetRectTransform();

  // Linear easing makes the halfway value known, 0.5 after half a second. The group's fade sets no
  // easing, so it is only checked to lie between its ends.
  tween::FillAmount(bar, 1, 1).SetEase(Ease::Linear);
  tween::Fade(group, 1, 1);
  tween::Fade(label, 0, 1);
  tween::Tint(bar, {1, 0, 0, 1}, 1);
  tween::AnchorPos(rt, {100, -50}, 1);
  tween::SizeDelta(rt, {200, 80}, 1);

  engine.RunSeconds(0.5);
  EXPECT_NEAR(bar->FillAmount(), 0.5f, 0.02f);
  EXPECT_GT(group->Alpha(), 0.f);
  EXPECT_LT(group->Alpha(), 1.f);
  // 1.1 seconds in total is past the one-second length, so the end values must be met exactly.
  engine.RunSeconds(0.6);
  EXPECT_EQ(bar->FillAmount(), 1);
  EXPECT_EQ(group->Alpha(), 1);
  EXPECT_EQ(label->Alpha(), 0);
  EXPECT_EQ(bar->Tint(), (Color{1, 0, 0, 1}));
  ExpectNear(rt->AnchoredPosition(), {100, -50});
  ExpectNear(rt->SizeDelta(), {200, 80});
}

TEST_F(UiTweenTest, DestroyingTheElementEndsItsTweensSilently) {
  Image* bar = Box("Bar", nullptr, {0, 0}, {400, 40});
  bool completed = false;
  tween::FillAmount(bar, 0, 1).OnComplete([&] { completed = true; });
  tween::AnchorPosX(bar->GetRectTransform(), 300, 1);
  // One tween drives the image and the other its rect transform, yet both count as belonging to
  // the object.
  EXPECT_EQ(tween::KillTarget(bar->Owner()), 2);
  tween::Fade(bar, 0, 1).OnComplete([&] { completed = true; });
  GameObject::Destroy(bar->Owner());
  // Runs past the tweens' length, so a surviving callback would have fired.
  engine.RunSeconds(1.5);
  EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace platform::ui
