// Contact callbacks: triggers and collisions reach the components of both
// objects after the step; layers decide who touches; destroyed objects hear nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "physics_test_scene.h"
#include "platform/physics/physics2d.h"

using namespace platform;
using namespace platform::testing;

namespace {

// Callbacks write one text line each into the fixture's shared list, in the order they are
// delivered. Both helpers match whole lines, such as "Area trigger-enter:Ball": the receiver's
// name, the event, then the other object's name.
class ContactsTest : public PhysicsTest {
 protected:
  bool Logged(const std::string& line) const { return std::count(lines.begin(), lines.end(), line) > 0; }
  long Count(const std::string& line) const { return std::count(lines.begin(), lines.end(), line); }
};

// Destroys whatever touches its object, and notes that it heard of it.
class Crusher : public Component {
 public:
  // Holds a reference to the caller's list, not a copy, so the list must outlive the component.
  explicit Crusher(std::vector<std::string>& lines) : lines_(lines) {}
  void OnTriggerEnter2D(Collider2D& other) override {
    // Written before Destroy, while the other object's name can still be read.
    lines_.push_back(Owner()->Name() + " crushes " + other.Owner()->Name());
    GameObject::Destroy(other.Owner());
  }
  void OnTriggerExit2D(Collider2D& other) override {
    lines_.push_back(Owner()->Name() + " exit:" + other.Owner()->Name());
  }

 private:
  std::vector<std::string>& lines_;
};

}  // namespace

TEST_F(ContactsTest, TriggerEnterAndExitReachBothObjectsOnce) {
  auto* area = MakeBox("Area", {0, 0}, {2, 1}, /*trigger=*/true);
  area->AddComponent<ContactLog>(lines);
  auto* ball = MakeBall("Ball", {0, 2}, 0.1f);
  ball->AddComponent<ContactLog>(lines);
  // The area covers y from -0.5 to 0.5 and the ball starts at 2, so one fall gives one entry and
  // one exit.
  RunSeconds(2.0);  // falls through the area and out below it
  EXPECT_EQ(Count("Area trigger-enter:Ball"), 1);
  EXPECT_EQ(Count("Ball trigger-enter:Area"), 1);
  EXPECT_EQ(Count("Area trigger-exit:Ball"), 1);
  EXPECT_EQ(Count("Ball trigger-exit:Area"), 1);
  EXPECT_LT(ball->GetTransform().Position().y, -1) << "a trigger stops nothing";
  auto enter = std::find(lines.begin(), lines.end(), "Area trigger-enter:Ball");
  auto exit = std::find(lines.begin(), lines.end(), "Area trigger-exit:Ball");
  // Iterators into the same list compare by place, so this checks the order of delivery.
  EXPECT_LT(enter, exit);
}

TEST_F(ContactsTest, CollisionBeginTellsEachSideAboutTheOther) {
  auto* ground = MakeBox("Ground", {0, -0.5f}, {10, 1});
  ground->AddComponent<ContactLog>(lines);
  auto* ball = MakeBall("Ball", {0, 1});
  auto* ballLog = ball->AddComponent<ContactLog>(lines);
  RunSeconds(1.5);
  EXPECT_EQ(Count("Ground collision:Ball"), 1);
  EXPECT_GE(Count("Ball collision:Ground"), 1);
  const Collision2D& c = ballLog->last;
  // Seen from the ball, which received this record: gameObject and collider name the other side,
  // and otherCollider is the ball's own.
  EXPECT_EQ(c.gameObject, ground);
  EXPECT_EQ(c.collider, ground->GetComponent<Collider2D>());
  EXPECT_EQ(c.otherCollider, ball->GetComponent<Collider2D>());
  EXPECT_EQ(c.rigidbody, nullptr) << "the ground has no Rigidbody2D";
  ASSERT_GE(c.contactCount, 1);
  EXPECT_NEAR(c.contacts[0].point.y, 0, 0.05f);
  EXPECT_GT(c.contacts[0].normal.y, 0.9f) << "points from the ground towards the ball";
  // The velocity is the other side's minus the receiver's. With the ground at 0 and the ball
  // falling at -4, that would be 0 - (-4) = 4.
  EXPECT_GT(c.relativeVelocity.y, 0) << "the ground moves up towards the falling ball";
}

// The wheel has the collider but no body of its own, and the cart has the body but no collider.
// One contact must therefore be reported to both objects.
TEST_F(ContactsTest, ChildColliderContactsReachTheBodyObjectToo) {
  MakeBox("Ground", {0, -0.5f}, {10, 1});
  auto* cart = GameObject::Create("Cart");
  cart->GetTransform().Position({0, 1, 0});
  cart->AddComponent<Rigidbody2D>();
  cart->AddComponent<ContactLog>(lines);
  auto* wheel = GameObject::Create("Wheel", cart);
  wheel->AddComponent<CircleCollider2D>(0.25f);
  wheel->AddComponent<ContactLog>(lines);
  RunSeconds(1.5);
  EXPECT_TRUE(Logged("Cart collision:Ground"));
  EXPECT_TRUE(Logged("Wheel collision:Ground"));
}

TEST_F(ContactsTest, AnObjectDestroyedDuringDeliveryHearsNothing) {
  // Each side destroys the other when it hears of the contact: whichever
  // hears first wins, and the loser hears nothing, not even the exit that
  // its own destruction causes.
  auto* area = MakeBox("Area", {0, 0}, {2, 1}, true);
  area->AddComponent<Crusher>(lines);
  auto* ball = MakeBall("Ball", {0, 1}, 0.1f);
  ball->AddComponent<Crusher>(lines);
  // Handles can still be asked whether their object lives after it is destroyed; the raw pointers
  // must not be used for that.
  Handle<GameObject> areaHandle(area), ballHandle(ball);
  RunSeconds(1.0);
  ASSERT_EQ(lines.size(), 1u);
  // Exactly one of the two survives. The test does not fix which, since that depends on who is
  // told first.
  EXPECT_NE(areaHandle.IsAlive(), ballHandle.IsAlive());
}

TEST_F(ContactsTest, SwitchingOffAColliderInsideATriggerEndsTheContact) {
  auto* area = MakeBox("Area", {0, 0}, {4, 4}, true);
  area->AddComponent<ContactLog>(lines);
  auto* ball = MakeBall("Ball", {0, 0}, 0.1f);
  // Without gravity the ball stays inside the area, so only switching it off can end the contact.
  ball->GetComponent<Rigidbody2D>()->GravityScale(0);
  RunSeconds(0.1);
  ASSERT_TRUE(Logged("Area trigger-enter:Ball"));
  ball->SetActive(false);
  RunSeconds(0.1);
  EXPECT_TRUE(Logged("Area trigger-exit:Ball"));
  // Drops the first entry from the list, or the last check would pass on the old line.
  lines.clear();
  ball->SetActive(true);
  RunSeconds(0.1);
  EXPECT_TRUE(Logged("Area trigger-enter:Ball")) << "coming back inside is a new entry";
}

TEST_F(ContactsTest, LayersThatDoNotCollideNeitherTouchNorTrigger) {
  auto* ground = MakeBox("Ground", {0, -0.5f}, {10, 1});
  ground->Layer(3);
  auto* area = MakeBox("Area", {0, 2}, {2, 1}, true);
  area->Layer(3);
  area->AddComponent<ContactLog>(lines);
  auto* ball = MakeBall("Ball", {0, 4}, 0.1f);
  ball->Layer(5);
  Physics2D::IgnoreLayerCollision(3, 5);
  // Set as (3, 5) and asked as (5, 3): the rule belongs to the pair, whichever layer is named
  // first.
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(5, 3));
  RunSeconds(1.5);
  // The ball has passed both the area at y = 2 and the ground whose top is at 0, and the empty
  // list below shows that no trigger event was sent on the way.
  EXPECT_LT(ball->GetTransform().Position().y, -1);
  EXPECT_TRUE(lines.empty());
}

TEST_F(ContactsTest, ALayerChangeTakesEffectAtTheNextStep) {
  Physics2D::IgnoreLayerCollision(11, 13);
  auto* ground = MakeBox("Ground", {0, -0.5f}, {10, 1});
  ground->Layer(11);
  auto* cube = MakeBall("Ice", {0, 0.3f});
  cube->Layer(11);
  RunSeconds(1.0);
  // Ball and ground share layer 11 here, and only the pair 11 and 13 is ignored, so the ball rests
  // one radius above the ground.
  EXPECT_NEAR(cube->GetTransform().Position().y, 0.25f, 0.05f);
  cube->Layer(13);  // the ice item's "in the water" layer
  RunSeconds(0.5);
  // The ball was already resting on the ground, so the new layer must also end a contact that
  // exists, not just prevent later ones.
  EXPECT_LT(cube->GetTransform().Position().y, -0.5f);
}
