// When bodies fall asleep: groups of touching bodies that have all been
// slower than the settings' tolerances for timeToSleep, as a whole.
#include <gtest/gtest.h>

#include "physics_test_scene.h"
#include "platform/physics/physics2d.h"

using namespace platform;
using namespace platform::testing;

namespace {

class SleepTest : public PhysicsTest {
 protected:
  // A ball drifting through empty space at `speed` units a second.
  Rigidbody2D* Drifter(const std::string& name, Vec2 at, float speed) {
    auto* rb = MakeBall(name, at, 0.1f)->GetComponent<Rigidbody2D>();
    // Without gravity the speed stays as set, so the sleep rule is tested against a known value.
    rb->GravityScale(0);
    rb->Velocity({speed, 0});
    return rb;
  }
};

}  // namespace

TEST_F(SleepTest, SlowBodiesSleepAfterTheirTimeAndFastOnesDoNot) {
  // The balls start 5 units apart in y and never touch, so the fast one cannot keep the slow one
  // awake as part of its group.
  auto* slow = Drifter("Slow", {0, 0}, 0.05f);
  auto* fast = Drifter("Fast", {0, 5}, 0.3f);
  RunSeconds(0.3);
  EXPECT_TRUE(slow->IsAwake()) << "not still for long enough yet";
  RunSeconds(0.5);
  EXPECT_FALSE(slow->IsAwake());
  EXPECT_EQ(slow->Velocity(), (Vec2{0, 0})) << "a sleeping body stops";
  EXPECT_TRUE(fast->IsAwake());
}

TEST_F(SleepTest, APileAtRestSleepsAndWakesWhenSomethingLandsOnIt) {
  MakeBox("Floor", {0, -0.5f}, {4, 1});
  MakeBox("Left", {-1.1f, 1}, {0.2f, 3});
  MakeBox("Right", {1.1f, 1}, {0.2f, 3});
  // Six rows of ten drops, 0.18 apart with a diameter of 0.1, so none overlap at the start. The
  // columns run from x = -0.9 to 0.72, inside walls whose inner faces are at -1 and 1.
  for (int i = 0; i < 60; ++i)
    MakeBall("Drop", {-0.9f + 0.18f * static_cast<float>(i % 10), 0.1f + 0.18f * static_cast<float>(i / 10)}, 0.05f)
        ->GetComponent<CircleCollider2D>()
        ->Friction(0);
  RunSeconds(6.0);
  EXPECT_EQ(Physics().AwakeBodyCount(), 0) << "frictionless drops at rest sleep";
  MakeBall("Stone", {0, 2}, 0.1f);
  RunSeconds(1.2);
  // The stone itself counts as one awake body, so the rest must be drops.
  EXPECT_GT(Physics().AwakeBodyCount(), 10) << "the drops the stone pushes aside wake";
}

TEST_F(SleepTest, ZeroToleranceLeavesSleepToBox2D) {
  PhysicsSettings s = Physics().Settings();
  // Zero switches off the engine's own linear rule, so this drifter stays awake although the same
  // speed sleeps under the default settings.
  s.sleepLinearTolerance = 0;
  Physics().ApplySettings(s);
  auto* slow = Drifter("Slow", {0, 0}, 0.05f);
  RunSeconds(2.0);
  EXPECT_TRUE(slow->IsAwake()) << "0.05 units a second is far above Box2D's own limit";
  // Still moving: 0.05 units a second for 2 s is 0.1.
  EXPECT_NEAR(slow->Position().x, 0.1f, 0.01f);
}

TEST_F(SleepTest, BodiesThatMayNotSleepStayAwake) {
  auto* slow = Drifter("Slow", {0, 0}, 0.01f);
  slow->AllowSleep(false);
  RunSeconds(2.0);
  EXPECT_TRUE(slow->IsAwake());
  slow->AllowSleep(true);
  // Sleep needs a fresh wait after it is allowed again, and one second is ample.
  RunSeconds(1.0);
  EXPECT_FALSE(slow->IsAwake());
}
