// The two hooks into the game: every emitted drop, every expired drop, and
// nothing for drops switched off any other way. Lifetimes and collisions.
#include <gtest/gtest.h>

#include "liquid_test_scene.h"
#include "platform/physics/rigidbody2d.h"

using namespace platform;
using namespace platform::testing;

namespace {

// Counts drops as a game would: up on emission and down only on expiry. Drops removed in another
// way therefore stay in inCup, and several tests rely on that difference.
class DropHooksTest : public LiquidTest {
 protected:
  void SetUp() override {
    LiquidTest::SetUp();
    LiquidHooks hooks;
    hooks.dropEmitted = [this](LiquidDrop&) { ++inCup; };
    hooks.dropExpired = [this](LiquidDrop& d) {
      --inCup;
      ++expired;
      // Once a drop has been found dead at its expiry this stays false, so a single check at the
      // end covers all of them.
      liveAtExpiry = liveAtExpiry && d.IsLive();
    };
    LiquidSystem::Get().Hooks(hooks);
  }
  int inCup = 0;  // the gameplay's drop counter
  int expired = 0;
  bool liveAtExpiry = true;
};

}  // namespace

TEST_F(DropHooksTest, EveryEmittedDropIsCountedAndEveryExpiredOneCountedOff) {
  spawner->Lifetime(0.5f);
  spawner->StartEmitting();
  // Shorter than the lifetime of 0.5 s, so no drop expires during the pour and the cup count
  // equals the emitted count.
  Seconds(0.3);
  spawner->StopEmitting();
  const int emitted = spawner->EmittedCount();
  EXPECT_EQ(inCup, emitted);
  Seconds(1.0);
  EXPECT_EQ(expired, emitted);
  EXPECT_EQ(inCup, 0);
  EXPECT_TRUE(liveAtExpiry) << "the hook runs before the drop is deactivated";
  EXPECT_EQ(spawner->LiveDropCount(), 0);
}

TEST_F(DropHooksTest, LifetimeRunsOutInScaledTime) {
  spawner->Lifetime(0.5f);
  spawner->StartEmitting();
  // The first drop is emitted inside StartEmitting, so stopping right away leaves exactly one drop
  // to follow.
  spawner->StopEmitting();
  Seconds(0.46);
  EXPECT_EQ(expired, 0);
  // The drop has aged 0.46 of its 0.5 s. Two seconds at scale zero add nothing, and the 0.08 s
  // afterwards bring it to 0.54.
  engine.GetTime().TimeScale(0);
  Seconds(2.0);
  EXPECT_EQ(expired, 0) << "a frozen game ages no drop";
  engine.GetTime().TimeScale(1);
  Seconds(0.08);
  EXPECT_EQ(expired, 1);
}

TEST_F(DropHooksTest, NoLifetimeMeansDropsStayUntilRestore) {
  // Zero and negative values both mean that no limit is set.
  for (float lifetime : {0.f, -1.f}) {
    SCOPED_TRACE(lifetime);
    spawner->Lifetime(lifetime);
    spawner->StartEmitting();
    Seconds(0.2);
    spawner->StopEmitting();
    Seconds(10.0);
    EXPECT_EQ(expired, 0);
    EXPECT_GT(spawner->LiveDropCount(), 0);
    EXPECT_EQ(inCup, spawner->LiveDropCount());

    spawner->Restore();
    EXPECT_EQ(spawner->LiveDropCount(), 0);
    Seconds(0.1);
    EXPECT_EQ(expired, 0) << "restored drops are not reported as gone";
    // Restore reports nothing, so the hook has not counted these drops down. The counter is reset
    // by hand before the next pass compares it again.
    inCup = 0;
  }
}

TEST_F(DropHooksTest, DeactivatedDropsAreNotReported) {
  spawner->Lifetime(0.5f);
  spawner->StartEmitting();
  spawner->StopEmitting();
  // Switched off before its time is up. The wait then goes well past the lifetime, to show that no
  // late report follows.
  spawner->DropAt(0)->Deactivate();
  Seconds(1.0);
  EXPECT_EQ(expired, 0);
}

TEST_F(DropHooksTest, TheGameCanShortenADropsLife) {
  spawner->StartEmitting();  // no limit
  // Just over one delay of 0.05 s, which yields a second drop besides the immediate one.
  Seconds(0.06);
  spawner->StopEmitting();
  ASSERT_GE(spawner->LiveDropCount(), 2);
  LiquidDrop* caught = spawner->DropAt(0);
  // The limit is set on a single drop after it was emitted without one. After 0.06 s it still
  // lives and after 0.12 s it is gone, while its neighbour is untouched.
  caught->RemainingLifetime(0.1f);
  EXPECT_TRUE(caught->HasLifetimeLimit());
  Seconds(0.06);
  EXPECT_EQ(expired, 0);
  Seconds(0.06);
  EXPECT_EQ(expired, 1);
  EXPECT_FALSE(caught->IsLive());
  EXPECT_TRUE(spawner->DropAt(1)->IsLive());

  // Zero ends a drop at the next frame; it is reported once.
  spawner->DropAt(1)->RemainingLifetime(0);
  Frames(3);
  EXPECT_EQ(expired, 2);
}

TEST_F(DropHooksTest, CollisionsReportTheDropThenWhatItTouched) {
  floor->Tag("Refill_water");
  std::vector<std::pair<GameObject*, GameObject*>> touches;
  // The drop comes first and the thing it touched second, so the tag checks need not try both
  // orders. The handler works on the drop alone and leaves the expiry hook to report its end.
  spawner->DropCollision().Add([&](GameObject& drop, GameObject& other) {
    touches.emplace_back(&drop, &other);
    // What the game does with drops caught below the cup.
    if (drop.CompareTag("Metaball_liquid") && other.CompareTag("Refill_water"))
      drop.GetComponent<LiquidDrop>()->RemainingLifetime(0.1f);
  });
  spawner->StartEmitting();
  spawner->StopEmitting();
  Seconds(1.5);  // falls three units onto the floor
  ASSERT_FALSE(touches.empty());
  EXPECT_EQ(touches.front().first, spawner->DropAt(0)->Owner());
  EXPECT_EQ(touches.front().second, floor);
  EXPECT_EQ(expired, 1) << "the shortened life ran out";
  EXPECT_EQ(inCup, 0);
}

TEST_F(DropHooksTest, EnteringATriggerCountsAsTouching) {
  auto* area = GameObject::Create("CatchArea");
  area->GetTransform().Position({0, 1, 0});
  // The area lies between the spawner at height 3 and the floor. As a trigger it does not stop the
  // drop, so the same drop touches it first and then the floor.
  area->AddComponent<BoxCollider2D>(Vec2{4, 0.5f})->IsTrigger(true);
  std::vector<std::string> touched;
  spawner->DropCollision().Add([&](GameObject&, GameObject& other) { touched.push_back(other.Name()); });
  spawner->StartEmitting();
  spawner->StopEmitting();
  Seconds(1.5);
  ASSERT_GE(touched.size(), 2u);
  EXPECT_EQ(touched[0], "CatchArea");
  EXPECT_EQ(touched[1], "Floor");
}
