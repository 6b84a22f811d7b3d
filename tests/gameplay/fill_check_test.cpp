// The fill check at the fill line: once per arming, the Finish button, the
// tutorial hand; with real drops and with other objects.
#include "core/event_dispatcher.h"
#include "gameplay/check_win.h"
#include "platform/liquid/drop_spawner.h"
#include "platform/liquid/liquid_drop.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "tests/support/drink_scene.h"

namespace drink_test {
namespace {

using Scrips::V2::CheckWin;

class FillCheckTest : public DrinkScene {
 protected:
  // The line is a trigger 0.1 thick, so whatever crosses it falls on through and is not held up.
  FillCheckTest() {
    platform::Engine::ConstructionScope scope(engine);
    fillLine = platform::GameObject::Create("FillLine", root);
    fillLine->GetTransform().Position({0, 0.5f, 0});
    fillLine->AddComponent<platform::BoxCollider2D>(platform::Vec2{3, 0.1f})->IsTrigger(true);
    check = fillLine->AddComponent<CheckWin>();
  }

  // A falling body with the tag given, dropped through the fill line.
  platform::GameObject* Ball(const std::string& tag, float x) {
    platform::GameObject* ball = platform::GameObject::Create("Ball", root);
    ball->Tag(tag);
    // The ball starts 0.7 above the middle of the line with a radius of 0.05, so it begins clear
    // of the trigger and enters it while falling.
    ball->GetTransform().Position({x, 1.2f, 0});
    ball->AddComponent<platform::Rigidbody2D>();
    ball->AddComponent<platform::CircleCollider2D>(0.05f);
    return ball;
  }

  platform::GameObject* fillLine = nullptr;
  CheckWin* check = nullptr;
};

TEST_F(FillCheckTest, ManyDropsReachingTheLineOpenTheDecoratingStepOncePerArming) {
  FinishTutorial(true);
  EventCounter& step3 = Count(EventID::ToppingAndStickerStep);
  // The twelve balls stand at x from -1.2 to 1.0, all over the line, which is 3 wide. The gap of
  // 0.2 is twice their diameter, so they do not push each other and reach the line together.
  for (int i = 0; i < 12; ++i) Ball(platform::kLiquidDropTag, -1.2f + 0.2f * i);
  Seconds(1);
  // Twelve balls cross and one post comes out, so the first entry must use up the arming before
  // the next is handled.
  EXPECT_EQ(step3.count, 1);
  EXPECT_TRUE(check->CheckStep1());
  EXPECT_TRUE(gamePlay->IsStep2());
  EXPECT_TRUE(finish->Owner()->ActiveSelf());
  EXPECT_FALSE(hand->ActiveSelf()) << "a finished tutorial leaves the hand alone";

  // Remove re-arms it: the next liquid fires again, once.
  check->CheckStep1(false);
  for (int i = 0; i < 5; ++i) Ball(platform::kLiquidDropTag, -0.5f + 0.25f * i);
  Seconds(1);
  // The counter is not reset between the rounds, so five more balls take it from 1 to 2 and not to
  // 6.
  EXPECT_EQ(step3.count, 2);
}

TEST_F(FillCheckTest, OtherObjectsCrossingTheLineAreIgnored) {
  EventCounter& step3 = Count(EventID::ToppingAndStickerStep);
  // Both bodies have the same shape and fall as a drop does; only the tag sets them apart.
  Ball("Untagged", 0);
  Ball("Topping", 0.3f);
  Seconds(1);
  EXPECT_EQ(step3.count, 0);
  EXPECT_FALSE(check->CheckStep1());
  EXPECT_FALSE(finish->Owner()->ActiveSelf());
}

TEST_F(FillCheckTest, DuringTheTutorialTheHandGoesToTheFirstToppingTab) {
  FinishTutorial(false);
  Ball(platform::kLiquidDropTag, 0);
  Seconds(1);
  // Checked first, because the place of a hidden hand would prove nothing.
  ASSERT_TRUE(hand->ActiveSelf());
  EXPECT_EQ(HandPosition(), EntryPosition(2));
}

TEST_F(FillCheckTest, SwitchingTheCheckOffReArmsIt) {
  Ball(platform::kLiquidDropTag, 0);
  Seconds(1);
  ASSERT_TRUE(check->CheckStep1());
  // Switching the object off has the same effect as calling CheckStep1(false), so a line that is
  // shown again starts out armed.
  fillLine->SetActive(false);
  EXPECT_FALSE(check->CheckStep1());
}

TEST_F(FillCheckTest, TheLiquidKitsOwnDropsFireIt) {
  EventCounter& step3 = Count(EventID::ToppingAndStickerStep);
  platform::GameObject* tap = platform::GameObject::Create("Tap", root);
  tap->GetTransform().Position({0, 1.5f, 0});
  // Ball sets the liquid tag by hand. Here nothing is tagged by the test, so this shows that the
  // spawner's own drops are taken for liquid.
  auto* spawner = tap->AddComponent<platform::DropSpawner>();
  spawner->StartEmitting(40);
  Seconds(2);
  EXPECT_GE(gamePlay->CountObjWater(), 40) << "each emitted drop is counted";
  // The event stays at one although a stream of drops keeps crossing the line.
  EXPECT_EQ(step3.count, 1);
}

}  // namespace
}  // namespace drink_test
