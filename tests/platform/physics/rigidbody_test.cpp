/*
 * Runs small scenes through the engine and checks how rigid bodies and transforms follow each
 * other. Simulation moves the transform of a dynamic body, while a transform set by the game moves
 * the body before the next step. Other tests cover when a body exists at all: activity,
 * construction scopes, and colliders that change between a body and a static shape of their own.
 * Several first wait for a ball to fall asleep, because a sleeping body does not react unless
 * something wakes it.
 */
#include <gtest/gtest.h>

#include "physics_test_scene.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"

using namespace platform;
using namespace platform::testing;

namespace {

using RigidbodyTest = PhysicsTest;

float Y(GameObject* o) { return o->GetTransform().Position().y; }

}  // namespace

TEST_F(RigidbodyTest, DynamicBodyFallsUnderDefaultGravityAndWritesItsTransform) {
  EXPECT_EQ(Physics2D::Gravity(), (Vec2{0, -9.8f}));
  auto* ball = MakeBall("Ball", {0, 10});
  // Fifty steps of 0.02 s add up to 9.8 * 0.0004 * (1 + ... + 50), about 5.0 units, against 4.9
  // for exact free fall. The tolerance below covers the difference.
  RunSeconds(1.0);
  // Free fall for one second of 50 Hz steps (semi-implicit Euler runs a little ahead).
  EXPECT_NEAR(Y(ball), 10 - 0.5f * 9.8f, 0.25f);
  EXPECT_FLOAT_EQ(Y(ball), ball->GetComponent<Rigidbody2D>()->Position().y);
}

TEST_F(RigidbodyTest, GravityScaleAndBodyTypesDecideWhatFalls) {
  auto* dynamic = MakeBall("Dynamic", {0, 0});
  auto* floating = MakeBall("Floating", {2, 0});
  floating->GetComponent<Rigidbody2D>()->GravityScale(0);
  auto* kinematic = MakeBall("Kinematic", {4, 0}, 0.25f, BodyType::Kinematic);
  auto* fixed = MakeBall("Static", {6, 0}, 0.25f, BodyType::Static);
  RunSeconds(0.5);
  EXPECT_LT(Y(dynamic), -0.5f);
  EXPECT_FLOAT_EQ(Y(floating), 0);
  EXPECT_FLOAT_EQ(Y(kinematic), 0);
  EXPECT_FLOAT_EQ(Y(fixed), 0);
}

TEST_F(RigidbodyTest, TimeScaleZeroFreezesTheWorld) {
  auto* ball = MakeBall("Ball", {0, 0});
  RunSeconds(0.2);
  const float before = Y(ball);
  // Frames keep running at scale 0, but fixed steps are driven by scaled time, so none is due.
  engine.GetTime().TimeScale(0);
  RunSeconds(1.0);
  EXPECT_FLOAT_EQ(Y(ball), before);
  engine.GetTime().TimeScale(1);
  RunSeconds(0.2);
  EXPECT_LT(Y(ball), before);
}

TEST_F(RigidbodyTest, GravityChangeWakesSettledBodies) {
  MakeBox("Ground", {0, -0.5f}, {20, 1});
  auto* ball = MakeBall("Ball", {0, 0.3f});
  auto* rb = ball->GetComponent<Rigidbody2D>();
  RunSeconds(3.0);
  ASSERT_FALSE(rb->IsAwake()) << "a ball at rest on the ground falls asleep";
  const float x = ball->GetTransform().Position().x;

  Physics2D::Gravity({9.8f, 0});  // the phone tips sideways
  EXPECT_EQ(Physics2D::Gravity(), (Vec2{9.8f, 0}));
  // Box2D skips sleeping bodies when it steps, so the gravity setter must wake them or the ball
  // would stay where it is.
  EXPECT_TRUE(rb->IsAwake());
  RunSeconds(0.5);
  // Gravity no longer presses the ball onto the ground, so half a second gives roughly 0.5 * 9.8 *
  // 0.25 = 1.2 units sideways.
  EXPECT_GT(ball->GetTransform().Position().x, x + 0.5f);
}

TEST_F(RigidbodyTest, MovingATransformTeleportsDynamicAndMovesStaticBodies) {
  auto* ground = MakeBox("Ground", {0, -0.5f}, {4, 1});
  auto* ball = MakeBall("Ball", {0, 0.3f});
  RunSeconds(3.0);
  ASSERT_FALSE(ball->GetComponent<Rigidbody2D>()->IsAwake());

  // The game places a dynamic object: the body follows before the next step.
  ball->GetTransform().Position({1, 5, 0});
  // One step of falling costs about 0.004 units, so the ball must still be close to y = 5.
  Steps(1);
  EXPECT_NEAR(ball->GetTransform().Position().x, 1, 1e-4f);
  EXPECT_GT(Y(ball), 4.5f);
  RunSeconds(3.0);
  // The ground spans x -2 to 2 with its top at y = 0, so a ball of radius 0.25 dropped at x = 1
  // rests with its centre at 0.25.
  EXPECT_NEAR(Y(ball), 0.25f, 0.05f);

  // Moving the static ground away leaves the sleeping ball nothing to rest on.
  ground->GetTransform().Position({10, -0.5f, 0});
  RunSeconds(0.5);
  EXPECT_LT(Y(ball), -0.5f);
}

TEST_F(RigidbodyTest, InactiveObjectsHaveNoBodyInTheWorld) {
  auto* ground = MakeBox("Ground", {0, -0.5f}, {4, 1});
  auto* ball = MakeBall("Ball", {0, 0.3f});
  RunSeconds(1.0);
  ball->SetActive(false);
  // The ground is still active here, so a collider without a rigidbody does not add to BodyCount.
  EXPECT_EQ(Physics().BodyCount(), 0);
  const float y = Y(ball);
  RunSeconds(1.0);
  EXPECT_FLOAT_EQ(Y(ball), y) << "an inactive body does not move";

  ground->SetActive(false);
  ball->GetTransform().Position({0, 2, 0});
  ball->SetActive(true);
  // Read before any step runs: reactivation must place the body at the transform's present
  // position, not where it was when switched off.
  EXPECT_EQ(ball->GetComponent<Rigidbody2D>()->Position(), (Vec2{0, 2}));
  RunSeconds(1.0);
  EXPECT_LT(Y(ball), 0) << "the ground is switched off with its object";
  ground->SetActive(true);
}

TEST_F(RigidbodyTest, ChildCollidersAreShapesOfTheParentBody) {
  auto* cart = GameObject::Create("Cart");
  cart->GetTransform().Position({0, 3, 0});
  auto* rb = cart->AddComponent<Rigidbody2D>();
  auto* wheel = GameObject::Create("Wheel", cart);
  wheel->GetTransform().LocalPosition({1, 0, 0});
  auto* collider = wheel->AddComponent<CircleCollider2D>(0.5f);
  Steps(1);
  EXPECT_EQ(collider->AttachedRigidbody(), rb);
  EXPECT_GT(rb->Mass(), 0.7f) << "the child's shape gives the body its mass (pi * 0.25)";
  // The shape sits one unit to the right of the body.
  const Rect bounds = collider->Bounds();
  // The middle of the bounds is the body's x of 0 plus the wheel's local offset of 1.
  EXPECT_NEAR(bounds.x + bounds.width * 0.5f, 1, 1e-3f);

  // Without the body the collider becomes a static shape of its own.
  GameObject::Destroy(rb);
  // Frames run before the checks, so the collider need not change over within the Destroy call
  // itself.
  RunSeconds(0.1);
  EXPECT_EQ(collider->AttachedRigidbody(), nullptr);
  EXPECT_TRUE(collider->IsAttached());
  // The y of the bounds is the lower edge, and adding the radius of 0.5 gives the circle's centre.
  EXPECT_NEAR(collider->Bounds().y + 0.5f, wheel->GetTransform().Position().y, 1e-3f);
}

TEST_F(RigidbodyTest, ColliderAddedBeforeItsBodyMovesToTheBody) {
  auto* o = GameObject::Create("Box");
  o->GetTransform().Position({0, 2, 0});
  auto* collider = o->AddComponent<BoxCollider2D>(Vec2{1, 1});
  Steps(1);
  ASSERT_TRUE(collider->IsAttached());
  // The collider already has a static shape by now, which must give way to one on the new body or
  // the box would not fall.
  auto* rb = o->AddComponent<Rigidbody2D>();
  RunSeconds(0.5);
  EXPECT_EQ(collider->AttachedRigidbody(), rb);
  EXPECT_LT(Y(o), 1.5f);
}

TEST_F(RigidbodyTest, ObjectsBuiltInAConstructionScopeGetTheirVelocity) {
  GameObject* o = nullptr;
  {
    Engine::ConstructionScope scope(engine);
    o = MakeBall("Thrown", {0, 0});
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->GravityScale(0);
    // Inside the scope there is no body yet, so the velocity has to be kept and handed over once
    // the body is made.
    rb->Velocity({2, 0});
    EXPECT_FALSE(rb->HasBody());
  }
  RunSeconds(1.0);
  EXPECT_NEAR(o->GetTransform().Position().x, 2, 0.1f);
}

TEST_F(RigidbodyTest, KinematicMovePositionArrivesInOneStep) {
  auto* paddle = MakeBall("Paddle", {0, 0}, 0.25f, BodyType::Kinematic);
  auto* rb = paddle->GetComponent<Rigidbody2D>();
  rb->MovePosition({0.3f, 0});
  // Stepping directly gives exactly one step. Covering 0.3 units in 0.02 s needs 15 units a
  // second, and the velocity must read zero afterwards so that the paddle does not drift on.
  Physics().FixedStep(0.02f);
  EXPECT_NEAR(paddle->GetTransform().Position().x, 0.3f, 1e-4f);
  EXPECT_EQ(rb->Velocity(), (Vec2{0, 0}));
}
