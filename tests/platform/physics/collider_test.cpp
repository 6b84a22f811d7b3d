// Collider shapes as the world sees them: scale, concave outlines, edges,
// changes at run time and malformed content.
#include <gtest/gtest.h>

#include "physics_test_scene.h"
#include "platform/physics/edge_collider2d.h"
#include "platform/physics/polygon_collider2d.h"

using namespace platform;
using namespace platform::testing;

namespace {

using ColliderTest = PhysicsTest;

// A cup's wall as one concave outline: floor and two sides.
const std::vector<Vec2> kCupOutline{{-1, 2},   {-1, 0},      {1, 0},        {1, 2},
                                    {0.9f, 2}, {0.9f, 0.1f}, {-0.9f, 0.1f}, {-0.9f, 2}};

}  // namespace

TEST_F(ColliderTest, ShapesFollowTheObjectsScaleAndOffset) {
  auto* o = GameObject::Create("Scaled");
  o->GetTransform().Position({1, 1, 0});
  o->GetTransform().LocalScale({2, 3, 1});
  auto* box = o->AddComponent<BoxCollider2D>(Vec2{1, 1});
  // The offset is in local units: 0.5 times the x scale of 2 is 1, added to the object's x of 1,
  // which puts the centre at 2.
  box->Offset({0.5f, 0});
  Steps(1);
  const Rect b = box->Bounds();
  EXPECT_NEAR(b.width, 2, 0.05f);
  EXPECT_NEAR(b.height, 3, 0.05f);
  EXPECT_NEAR(b.x + b.width * 0.5f, 2, 0.05f) << "the offset scales with the object";
}

TEST_F(ColliderTest, ConcaveCupOutlineHoldsWhatFallsIn) {
  auto* cup = GameObject::Create("Cup");
  cup->AddComponent<PolygonCollider2D>(kCupOutline);
  std::vector<GameObject*> balls;
  // Balls start at x from -0.6 to 0.6, each 0.3 higher than the one before, so they do not overlap
  // at the start and drop in one after another.
  for (int i = 0; i < 5; ++i) balls.push_back(MakeBall("Ball", {-0.6f + 0.3f * i, 1.5f + 0.3f * i}, 0.1f));
  RunSeconds(3.0);
  for (GameObject* b : balls) {
    const Vec3 p = b->GetTransform().Position();
    // The cup's inner floor is at y = 0.1 and its inner sides are at x = -0.9 and 0.9, so these
    // limits describe the hollow.
    EXPECT_GT(p.y, 0.1f);
    EXPECT_LT(std::abs(p.x), 0.9f);
  }
}

TEST_F(ColliderTest, EdgesAreSolidFromBothSides) {
  auto* line = GameObject::Create("Line");
  // The middle point makes two segments that join at x = 0. The balls meet the line at 0.5 and
  // -0.5, away from that joint.
  line->AddComponent<EdgeCollider2D>(std::vector<Vec2>{{-2, 0}, {0, 0}, {2, 0}});
  auto* above = MakeBall("Above", {0.5f, 1});
  auto* below = MakeBall("Below", {-0.5f, -1});
  below->GetComponent<Rigidbody2D>()->GravityScale(-1);  // falls upwards into the line
  RunSeconds(2.0);
  // Each ball's centre rests one radius, 0.25, from the line on its own side.
  EXPECT_NEAR(above->GetTransform().Position().y, 0.25f, 0.05f);
  EXPECT_NEAR(below->GetTransform().Position().y, -0.25f, 0.05f);
}

TEST_F(ColliderTest, ChangingTheShapeOrTriggerFlagRebuildsIt) {
  MakeBox("Ground", {0, -0.5f}, {10, 1});
  auto* ball = MakeBall("Ball", {0, 0.3f});
  auto* circle = ball->GetComponent<CircleCollider2D>();
  RunSeconds(1.0);
  // The ball rests with its centre at 0.25, so the new radius sinks it 0.25 into the ground. The
  // solver has to push it up to 0.5, which happens only if the new shape is in use.
  circle->Radius(0.5f);
  RunSeconds(1.0);
  EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f, 0.05f) << "a bigger ball rests higher";
  circle->IsTrigger(true);
  RunSeconds(0.5);
  EXPECT_LT(ball->GetTransform().Position().y, 0) << "a trigger falls through the ground";
}

// Each shape fails for its own reason: points on one line, an outline that crosses itself, a zero
// radius, an edge of no length and an edge with no points. All five sit on one object, and a
// refused collider stays as a component that is not attached.
TEST_F(ColliderTest, MalformedShapesAreRefusedWithoutHarm) {
  auto* o = GameObject::Create("Broken");
  auto* flat = o->AddComponent<PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {1, 0}, {2, 0}});
  auto* bow = o->AddComponent<PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {2, 2}, {2, 0}, {0, 2}});
  auto* dot = o->AddComponent<CircleCollider2D>(0.f);
  auto* point = o->AddComponent<EdgeCollider2D>(std::vector<Vec2>{{1, 1}, {1, 1}});
  auto* empty = o->AddComponent<EdgeCollider2D>(std::vector<Vec2>{});
  RunSeconds(0.1);
  for (Collider2D* c : std::vector<Collider2D*>{flat, bow, dot, point, empty}) EXPECT_FALSE(c->IsAttached());
  // Repaired content takes effect.
  flat->Points({{0, 0}, {1, 0}, {1, 1}});
  // The new outline is attached by the time a step has run, so the step comes before the check.
  Steps(1);
  EXPECT_TRUE(flat->IsAttached());
}

TEST_F(ColliderTest, ReparentingUnderABodyMakesTheColliderItsShape) {
  auto* piece = MakeBox("Piece", {0, 0}, {0.2f, 0.2f});
  auto* holder = GameObject::Create("Holder");
  auto* rb = holder->AddComponent<Rigidbody2D>();
  // Without gravity the holder stays where it is, so reparenting is the only change.
  rb->GravityScale(0);
  Steps(1);
  // Neither the piece nor a parent has a body yet, so the collider stands alone.
  EXPECT_EQ(piece->GetComponent<Collider2D>()->AttachedRigidbody(), nullptr);
  piece->SetParent(holder);
  Steps(2);
  EXPECT_EQ(piece->GetComponent<Collider2D>()->AttachedRigidbody(), rb);
}
