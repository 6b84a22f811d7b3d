// The refill catch areas: which touches shorten a drop's life and when the
// pour's emitted-drop counter starts again.
#include "gameplay/collision_water.h"
#include "gameplay/water_color.h"
#include "platform/liquid/drop_spawner.h"
#include "platform/liquid/liquid_drop.h"
#include "tests/support/drink_scene.h"

namespace drink_test {
namespace {

using Scrips::V2::CollisionWater;

// One touch and its outcome. The two tags alone decide whether the drop's life is shortened; the
// counter also needs handDown to be true before it starts again.
struct TouchCase {
  const char* dropTag;
  const char* areaTag;
  bool handDown;
  bool shortened;
  bool counterReset;
};

// The parameter interface is added to the ordinary scene fixture, so the table-driven test and the
// plain one below share the same setup.
class CatchAreaTest : public DrinkScene, public ::testing::WithParamInterface<TouchCase> {
 protected:
  CatchAreaTest() {
    // The scope lasts to the end of the constructor, so all the objects below are made inside it.
    platform::Engine::ConstructionScope scope(engine);
    pile = platform::GameObject::Create("Pile", root)->AddComponent<Scrips::V2::WaterColor>();
    tap = platform::GameObject::Create("Tap", root)->AddComponent<platform::DropSpawner>();
    pile->spawner = tap;
    catcher = platform::GameObject::Create("CollisionWater", root)->AddComponent<CollisionWater>();
    area = platform::GameObject::Create("Area", root);
  }
  Scrips::V2::WaterColor* pile = nullptr;
  platform::DropSpawner* tap = nullptr;
  CollisionWater* catcher = nullptr;
  platform::GameObject* area = nullptr;
};

TEST_P(CatchAreaTest, ADropTouchingACatchAreaHasATenthOfASecondLeft) {
  const TouchCase c = GetParam();
  // Five seconds is far above the tenth of a second a caught drop keeps, so a shortened life
  // cannot be mistaken for an untouched one.
  tap->Lifetime(5);
  tap->StartEmitting(1);
  tap->StopEmitting();  // the first drop comes out at once
  Frames(1);
  platform::LiquidDrop* liquidDrop = tap->DropAt(0);
  ASSERT_NE(liquidDrop, nullptr);
  // The drop is tagged only now because the spawner has just made it.
  liquidDrop->Owner()->Tag(c.dropTag);
  area->Tag(c.areaTag);
  gamePlay->IsHandDown(c.handDown);
  // Any number other than zero would do. It is set after the drop came out, so a later 0 can only
  // mean a reset and 17 means the counter was left alone.
  tap->EmittedCount(17);
  // No frame runs between this reading and the touch, so an ignored drop must still have exactly
  // this much left.
  const float before = liquidDrop->RemainingLifetime();
  catcher->CollisionCheckWater(*liquidDrop->Owner(), *area);
  if (c.shortened)
    EXPECT_FLOAT_EQ(liquidDrop->RemainingLifetime(), CollisionWater::kLifetimeLeft);
  else
    EXPECT_FLOAT_EQ(liquidDrop->RemainingLifetime(), before);
  EXPECT_EQ(tap->EmittedCount(), c.counterReset ? 0 : 17);
}

// The first four rows use matching tags and all shorten the drop, but only the two with the hand
// down reset the counter. The last two each have one wrong tag, and nothing happens although the
// hand is down.
INSTANTIATE_TEST_SUITE_P(Touches, CatchAreaTest,
                         ::testing::Values(TouchCase{"Metaball_liquid", "Refill_water", true, true, true},
                                           TouchCase{"Metaball_liquid", "Refill_water2", true, true, true},
                                           TouchCase{"Metaball_liquid", "Refill_water2", false, true,
                                                     false},  // a tap is held
                                           TouchCase{"Metaball_liquid", "Refill_water", false, true, false},
                                           TouchCase{"Metaball_liquid", "BottomCup", true, false, false},
                                           TouchCase{"Untagged", "Refill_water", true, false, false}));

TEST_F(CatchAreaTest, ACaughtDropRunsOutAndIsCountedAsGone) {
  tap->StartEmitting(1);
  tap->StopEmitting();  // the first drop comes out at once
  Frames(1);
  ASSERT_EQ(gamePlay->CountObjWater(), 1);
  area->Tag(CollisionWater::kRefillTag);
  catcher->CollisionCheckWater(*tap->DropAt(0)->Owner(), *area);
  // Longer than the 0.1 seconds left after the touch, so the drop has run out by then.
  Seconds(0.15);
  // The spawner still returns the drop at index 0 after its life has ended, so its state can be
  // read here.
  EXPECT_FALSE(tap->DropAt(0)->IsLive());
  EXPECT_EQ(gamePlay->CountObjWater(), 0);
}

}  // namespace
}  // namespace drink_test
