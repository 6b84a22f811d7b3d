/*
 * Casts rays straight down from (0, 3) at a trigger area, a ball and a box stacked on x = 0, and
 * checks what is hit first and where. Each target has its own layer, so a mask can pick out one of
 * them and look past those above it. No test steps the engine, so queries have to see colliders as
 * soon as they are made, moved to a layer or deactivated.
 */
#include <gtest/gtest.h>

#include "physics_test_scene.h"
#include "platform/physics/physics2d.h"

using namespace platform;
using namespace platform::testing;

namespace {

// Top faces, from the ray's side: area at y = 1.25, drop at 0.1, bottom at -0.9. The expected
// points and distances follow from these.
class RaycastTest : public PhysicsTest {
 protected:
  void SetUp() override {
    bottom = MakeBox("BottomCup", {0, -1}, {2, 0.2f});
    bottom->Tag("BottomCup");
    bottom->Layer(8);
    drop = MakeBall("Drop", {0, 0}, 0.1f);
    drop->Layer(4);
    drop->GetComponent<Rigidbody2D>()->GravityScale(0);
    area = MakeBox("Area", {0, 1}, {2, 0.5f}, true);
    area->Layer(9);
  }
  GameObject* bottom = nullptr;
  GameObject* drop = nullptr;
  GameObject* area = nullptr;
};

}  // namespace

TEST_F(RaycastTest, ReportsTheClosestColliderItsBodyAndThePoint) {
  const RaycastHit2D hit = Physics2D::Raycast({0, 3}, {0, -1}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider.Get(), area->GetComponent<Collider2D>()) << "triggers count by default";
  EXPECT_FALSE(hit.rigidbody.IsSet()) << "a collider without a body";
  EXPECT_NEAR(hit.point.y, 1.25f, 1e-3f);
  // From y = 3 down to the area's top face at 1 + 0.5 / 2 = 1.25 is 1.75.
  EXPECT_NEAR(hit.distance, 1.75f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
}

TEST_F(RaycastTest, TheLayerMaskChoosesWhatCanBeHit) {
  struct Case {
    LayerMask mask;
    const char* expected;  // nullptr: nothing
  };
  const Case cases[] = {
      {LayerBit(4) | LayerBit(8), "Drop"},
      {LayerBit(8), "BottomCup"},
      {LayerBit(9), "Area"},
      {LayerBit(1), nullptr},
      {0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    const RaycastHit2D hit = Physics2D::Raycast({0, 3}, {0, -1}, 10, c.mask);
    if (!c.expected) {
      EXPECT_FALSE(hit);
      // A miss has no collider, so the name check below must not be reached.
      continue;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->Owner()->Name(), c.expected);
  }
  const RaycastHit2D dropHit = Physics2D::Raycast({0, 3}, {0, -1}, 10, LayerBit(4));
  ASSERT_TRUE(dropHit);
  EXPECT_EQ(dropHit.rigidbody.Get(), drop->GetComponent<Rigidbody2D>());
  EXPECT_NEAR(dropHit.point.y, 0.1f, 1e-3f);
}

TEST_F(RaycastTest, ShortRaysTriggersOffAndDegenerateRays) {
  // The ray ends at y = 3 - 1.5 = 1.5, just above the area's top at 1.25.
  EXPECT_FALSE(Physics2D::Raycast({0, 3}, {0, -1}, 1.5f)) << "ends before the area";
  // Stays off for the rest of the test, so the next ray passes the area and reaches the ball.
  Physics().QueriesHitTriggers(false);
  const RaycastHit2D hit = Physics2D::Raycast({0, 3}, {0, -1}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->Owner(), drop);
  // A zero direction, zero length or negative length counts as a miss, while an infinite length is
  // accepted.
  EXPECT_FALSE(Physics2D::Raycast({0, 3}, {0, 0}, 10));
  EXPECT_FALSE(Physics2D::Raycast({0, 3}, {0, -1}, 0));
  EXPECT_FALSE(Physics2D::Raycast({0, 3}, {0, -1}, -5));
  EXPECT_TRUE(Physics2D::Raycast({0, 3}, {0, -1}, INFINITY));
}

TEST_F(RaycastTest, SeesCollidersMadeThisFrameAndNotInactiveOnes) {
  // Shares layer 8 with the bottom box and lies above it, so switching the lid off must uncover
  // the bottom within the same frame.
  auto* lid = MakeBox("Lid", {0, 2}, {2, 0.1f});
  lid->Layer(8);
  RaycastHit2D hit = Physics2D::Raycast({0, 3}, {0, -1}, 10, LayerBit(8));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->Owner(), lid);
  lid->SetActive(false);
  hit = Physics2D::Raycast({0, 3}, {0, -1}, 10, LayerBit(8));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->Owner(), bottom);
}
