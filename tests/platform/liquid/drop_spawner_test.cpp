// Emission over the pool: order, skipping live places, the cap, the
// callback rule, stop and restore.
#include "platform/liquid/drop_spawner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "liquid_test_scene.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody2d.h"

using namespace platform;
using namespace platform::testing;

namespace {

class DropSpawnerTest : public LiquidTest {
 protected:
  // Runs frames until the counter reaches `count` (or a minute passes).
  void PourUntil(int count) {
    // A frame lasts 0.02 s, so 3000 of them make the minute. The loop also ends when the pour
    // stops, and it gives no sign that the count was missed, so the tests check the result
    // themselves.
    for (int i = 0; i < 3000 && spawner->EmittedCount() < count && spawner->IsEmitting(); ++i) Frames(1);
  }
  void AllowCallbacks(bool allowed) {
    LiquidHooks hooks;
    // Captured by value because the hook is called long after this function has returned.
    hooks.callbackAllowed = [allowed] { return allowed; };
    LiquidSystem::Get().Hooks(hooks);
  }
};

}  // namespace

TEST_F(DropSpawnerTest, FirstDropComesAtOnceThenOneEveryDelay) {
  spawner->StartEmitting();
  EXPECT_EQ(spawner->EmittedCount(), 1);
  EXPECT_EQ(LivePlaces(), (std::vector<int>{0}));
  Seconds(0.2);  // four delays of 0.05 s
  // Four delays plus the immediate drop make 5. The tolerance allows for delays that do not line
  // up with frame ends.
  EXPECT_NEAR(spawner->EmittedCount(), 5, 1);
  EXPECT_TRUE(spawner->IsEmitting()) << "the count does not end a pour; only stop does";
  Seconds(1.0);
  // The counter stops with the pool: a due drop that finds no free place is not emitted and not
  // counted, although the pour goes on.
  EXPECT_EQ(spawner->EmittedCount(), 10);
  EXPECT_EQ(spawner->LiveDropCount(), 10) << "the pool of 10 is full";
}

TEST_F(DropSpawnerTest, EveryDropTakesTheSettingsOfItsMoment) {
  spawner->StartEmitting();
  LiquidDrop* first = spawner->DropAt(0);
  ASSERT_NE(first, nullptr);
  // Changed between two drops of the same pour. The first keeps its red colour and 0.05 radius,
  // and the second takes the new values. The blob radius is four times the collider's, 0.2 and
  // then 0.32.
  spawner->FillColor({0, 1, 0, 1});
  spawner->ColliderSize(0.08f);
  PourUntil(2);
  LiquidDrop* second = spawner->DropAt(1);
  ASSERT_NE(second, nullptr);

  EXPECT_EQ(first->FillColor(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(second->FillColor(), (Color{0, 1, 0, 1}));
  EXPECT_EQ(first->Owner()->Tag(), "Metaball_liquid");
  EXPECT_FLOAT_EQ(first->Owner()->GetComponent<CircleCollider2D>()->Radius(), 0.05f);
  EXPECT_FLOAT_EQ(second->Owner()->GetComponent<CircleCollider2D>()->Radius(), 0.08f);
  EXPECT_FLOAT_EQ(first->BlobRadius(), 0.05f * 4);
  EXPECT_FLOAT_EQ(second->BlobRadius(), 0.08f * 4);
  EXPECT_FALSE(first->HasLifetimeLimit()) << "lifetime 0 means no limit";
  // Launched downwards at the spawner's speed, from its mouth.
  Rigidbody2D* body = second->Body();
  EXPECT_LT(body->Velocity().y, -0.9f);
  EXPECT_NEAR(body->Position().x, 0, 0.05f);
  EXPECT_NEAR(body->Position().y, 3, 0.1f);
}

TEST_F(DropSpawnerTest, EachStartWalksThePoolFromPlaceZeroSkippingLiveDrops) {
  spawner->StartEmitting();
  PourUntil(4);
  spawner->StopEmitting();
  ASSERT_EQ(LivePlaces(), (std::vector<int>{0, 1, 2, 3}));
  // Leaves 0 and 3 live with a gap between them. The new pour fills 1, then 2, then jumps over 3
  // to 4. The emitted count carries on from 4 across the restart, which is why the targets below
  // are 6 and 7.
  spawner->DropAt(1)->Deactivate();
  spawner->DropAt(2)->Deactivate();

  spawner->StartEmitting();
  EXPECT_EQ(LivePlaces(), (std::vector<int>{0, 1, 3})) << "place 1 was the first free one";
  PourUntil(6);
  EXPECT_EQ(LivePlaces(), (std::vector<int>{0, 1, 2, 3}));
  PourUntil(7);
  EXPECT_EQ(LivePlaces(), (std::vector<int>{0, 1, 2, 3, 4})) << "3 was skipped";
}

TEST_F(DropSpawnerTest, ThePoolWrapsAroundToPlacesFreedMeanwhile) {
  spawner->Lifetime(0.3f);
  spawner->StartEmitting();
  Seconds(3.0);  // 60 drops through a pool of 10
  // With a drop every 0.05 s living for 0.3 s, about six are live at a time. The pool never fills
  // up, and more than 50 emissions can only come from using places again.
  EXPECT_GT(spawner->EmittedCount(), 50);
  EXPECT_LE(spawner->LiveDropCount(), 10);
  EXPECT_GE(spawner->LiveDropCount(), 5);
}

TEST_F(DropSpawnerTest, PoolCapHoldsWhateverCountIsAskedFor) {
  struct Case {
    int poolSize;
    int expected;
  };
  // Requests up to the maximum are taken as they are, and larger ones are cut to kMaxPoolSize.
  const Case cases[] = {{255, 255}, {300, 300}, {5000, DropSpawnerSettings::kMaxPoolSize}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.poolSize);
    auto* tap = GameObject::Create("BigTap");
    tap->GetTransform().Position({0, 50, 0});
    DropSpawnerSettings s;
    s.poolSize = c.poolSize;
    s.delay = 0.001f;  // twenty drops a frame
    // Without gravity or speed the drops stay where they were emitted, so no fall or landing
    // disturbs the count.
    s.gravityScale = 0;
    s.speed = 0;
    s.layer = 7;  // drops that pass through each other keep the test quick
    PhysicsSystem::Get().IgnoreLayerCollision(7, 7);
    auto* big = tap->AddComponent<DropSpawner>(s);
    EXPECT_EQ(big->PoolSize(), c.expected);
    if (c.expected > 400) continue;  // the cap itself is what matters here
    big->StartEmitting(500);
    // At twenty drops a frame even 300 drops need only about 15 frames. The many frames left over
    // show that a full pool emits nothing more, although the count asked for is 500.
    Frames(c.expected + 60);
    EXPECT_EQ(big->LiveDropCount(), c.expected);
    EXPECT_EQ(big->EmittedCount(), c.expected);
    GameObject::Destroy(tap);
    // Running a frame carries out the destruction before the next case builds its own spawner.
    Frames(1);
  }
}

TEST_F(DropSpawnerTest, DefaultSpawnerPoolIs255) { EXPECT_EQ(DropSpawner().PoolSize(), 255); }

TEST_F(DropSpawnerTest, CallbackNeverRunsWhileTheGateIsClosed) {
  AllowCallbacks(false);
  int calls = 0;
  // A closed gate holds back only the callback. The pour passes the count of 3 and goes on until
  // the pool of 10 is full.
  spawner->StartEmitting(3, [&] { ++calls; });
  Seconds(1.0);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(spawner->EmittedCount(), 10);
}

TEST_F(DropSpawnerTest, CallbackRunsAfterTheDropAtPlaceCountMinusOneAndEveryLaterOne) {
  AllowCallbacks(true);
  std::vector<int> countsAtCall;
  // The counter already includes the drop that triggers the call, so the drop at place 2 reports
  // 3.
  spawner->StartEmitting(3, [&] { countsAtCall.push_back(spawner->EmittedCount()); });
  PourUntil(5);
  // Places 0, 1 pass; place 2 (= count - 1) calls, and so do 3 and 4.
  EXPECT_EQ(countsAtCall, (std::vector<int>{3, 4, 5}));
}

TEST_F(DropSpawnerTest, CallbackWithoutAGateAndWithACountAlreadyPassed) {
  // No hooks installed: the callback is allowed.
  spawner->StartEmitting();
  PourUntil(5);
  spawner->StopEmitting();
  int calls = 0;
  // Places 0..4 are live, so the first new drop lands at place 5 >= count - 1.
  spawner->StartEmitting(2, [&] {
    ++calls;
    spawner->StopEmitting();
  });
  // No frame has run since StartEmitting, so the call came from the immediate first drop. The
  // count is compared with the place in the pool and not with the drops of this pour, and stopping
  // inside the callback keeps it to one call.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(LivePlaces().size(), 6u);
}

TEST_F(DropSpawnerTest, RefillChainCallbackFiresAfterExactlyEachPoursDrops) {
  // The replay of a recorded drink: pours of 4, 2 and 3 drops, each started
  // with the running total, while the earlier pours' drops stay in the cup.
  AllowCallbacks(true);
  const std::vector<int> pours{4, 2, 3};
  std::vector<int> poured;
  // The running total is needed because the callback goes by place. After 4 drops in places 0 to
  // 3, a pour of 2 is started with 6 and ends at place 5. The pour of 3 is then started with 9 and
  // ends at place 8.
  int running = 0;
  size_t index = 0;
  std::function<void()> next = [&] {
    if (index >= pours.size()) return;
    const int start = spawner->EmittedCount();
    // start is captured by value because it is a local of a call that ends before the callback
    // runs. The other captures live as long as the test.
    spawner->StartEmitting(pours[index] + running, [&, start] {
      spawner->StopEmitting();
      // The order matters here: the poured amount is read before the counter is reset, and running
      // uses pours[index] before index moves on. Only then does next start the following pour.
      poured.push_back(spawner->EmittedCount() - start);
      spawner->EmittedCount(0);
      running += pours[index];
      ++index;
      next();
    });
  };
  next();
  Seconds(3.0);
  EXPECT_EQ(poured, pours);
  EXPECT_EQ(spawner->LiveDropCount(), 9);
}

TEST_F(DropSpawnerTest, CallbackMayRestartTheSpawnerAtOnce) {
  AllowCallbacks(true);
  int first = 0, second = 0;
  spawner->StartEmitting(2, [&] {
    ++first;
    // Called from the drop at place 1. The restart replaces the pour whose callback is still
    // running and emits at place 2 at once, too early for its own count of 4. Place 3 then calls
    // the inner callback, and the outer one must not run again.
    spawner->StartEmitting(4, [&] {
      ++second;
      spawner->StopEmitting();
    });
  });
  Seconds(1.0);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(spawner->LiveDropCount(), 4) << "places 0, 1, then 2 (restart) and 3";
}

TEST_F(DropSpawnerTest, StopEndsTheLoopAtOnceAndRestoreClearsEverything) {
  spawner->StartEmitting();
  PourUntil(3);
  spawner->StopEmitting();
  Seconds(1.0);
  EXPECT_EQ(spawner->EmittedCount(), 3);
  EXPECT_FALSE(spawner->IsEmitting());

  // This pour adds a drop beside the three that are still live, so Restore has both a running pour
  // and old drops to clear.
  spawner->StartEmitting();
  spawner->Restore();
  EXPECT_FALSE(spawner->IsEmitting());
  EXPECT_EQ(spawner->EmittedCount(), 0);
  EXPECT_EQ(spawner->LiveDropCount(), 0);
  Seconds(0.5);
  EXPECT_EQ(spawner->LiveDropCount(), 0);
  spawner->StartEmitting();
  EXPECT_EQ(LivePlaces(), (std::vector<int>{0}));
}

TEST_F(DropSpawnerTest, TimeScaleZeroFreezesTheStream) {
  spawner->StartEmitting();
  // Frozen right after the immediate drop, so the count stays at 1 however many frames run. The
  // 0.2 s at normal speed then bring about four more.
  engine.GetTime().TimeScale(0);
  Seconds(1.0);
  EXPECT_EQ(spawner->EmittedCount(), 1);
  engine.GetTime().TimeScale(1);
  Seconds(0.2);
  EXPECT_GT(spawner->EmittedCount(), 3);
}

TEST_F(DropSpawnerTest, AnInactiveSpawnerPoursNothing) {
  spawner->StartEmitting();
  // Deactivating the owner ends the running pour, and a new start is refused while it stays
  // inactive.
  spawner->Owner()->SetActive(false);
  EXPECT_FALSE(spawner->IsEmitting());
  spawner->StartEmitting();
  EXPECT_FALSE(spawner->IsEmitting());
  EXPECT_EQ(spawner->LiveDropCount(), 1) << "poured drops stay";
}

TEST_F(DropSpawnerTest, DropsDueInOneFrameAreSpreadAlongTheStream) {
  spawner->Delay(0.005f);  // four drops a frame
  spawner->Speed(4);
  spawner->StartEmitting();
  Frames(1);
  ASSERT_GE(spawner->EmittedCount(), 4);
  std::vector<float> ys;
  for (int place : LivePlaces()) ys.push_back(spawner->DropAt(place)->Body()->Position().y);
  std::sort(ys.begin(), ys.end());
  // At speed 4, drops emitted 0.005 s apart should lie about 0.02 apart. Drops that all began at
  // the mouth when the frame ran would share one height and fail this check.
  for (size_t i = 1; i < ys.size(); ++i) EXPECT_GT(ys[i] - ys[i - 1], 0.005f);
}

TEST_F(DropSpawnerTest, DestroyingTheSpawnerTakesItsDropsAlong) {
  spawner->StartEmitting();
  PourUntil(3);
  // A handle can be asked whether its object is alive after the object is gone, which a plain
  // pointer cannot. It has to be taken before the spawner is destroyed.
  Handle<GameObject> holder(spawner->DropHolder());
  ASSERT_TRUE(holder.IsAlive());
  GameObject::Destroy(spawner->Owner());
  Frames(1);
  EXPECT_FALSE(holder.IsAlive());
  EXPECT_EQ(LiquidSystem::Get().SpawnerCount(), 0);
}
