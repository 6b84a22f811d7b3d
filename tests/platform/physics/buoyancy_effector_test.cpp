#include <gtest/gtest.h>

#include "physics_test_scene.h"
#include "platform/physics/buoyancy_effector2d.h"

using namespace platform;
using namespace platform::testing;

namespace {

// A tank: floor at y = 0, liquid up to y = 2 (the effector's object sits at
// y = 1 with its surface one unit above it).
class BuoyancyTest : public PhysicsTest {
 protected:
  void SetUp() override {
    MakeBox("Floor", {0, -0.5f}, {10, 1});
    liquid = MakeBox("Liquid", {0, 1}, {10, 2}, /*trigger=*/true);
    effector = liquid->AddComponent<BuoyancyEffector2D>();
    effector->SurfaceLevel(1);
    effector->Density(2);
    effector->LinearDrag(4);  // a thick drink: pieces settle instead of bobbing
  }

  GameObject* Piece(const std::string& name, float x, float density) {
    auto* o = GameObject::Create(name);
    o->GetTransform().Position({x, 1, 0});
    o->AddComponent<Rigidbody2D>();
    o->AddComponent<BoxCollider2D>(Vec2{0.4f, 0.4f})->Density(density);
    return o;
  }
  static float Y(GameObject* o) { return o->GetTransform().Position().y; }

  GameObject* liquid = nullptr;
  BuoyancyEffector2D* effector = nullptr;
};

}  // namespace

TEST_F(BuoyancyTest, LightBodiesFloatAtTheSurfaceAndHeavyOnesSink) {
  EXPECT_FLOAT_EQ(effector->SurfaceY(), 2);
  auto* ice = Piece("Ice", -1, 1);     // half as dense as the liquid
  auto* stone = Piece("Stone", 1, 6);  // three times as dense
  RunSeconds(4.0);
  // Floating at half depth: the centre sits on the surface.
  EXPECT_NEAR(Y(ice), 2, 0.1f);
  EXPECT_NEAR(Y(stone), 0.2f, 0.05f);
}

TEST_F(BuoyancyTest, DeactivatedOrMovedEffectorLetsGoOrCarries) {
  auto* ice = Piece("Ice", 0, 1);
  RunSeconds(4.0);
  ASSERT_NEAR(Y(ice), 2, 0.1f);

  // Moving the effector (the ice sensor follows the liquid level) moves the surface.
  liquid->GetTransform().Position({0, 0.5f, 0});
  RunSeconds(3.0);
  EXPECT_NEAR(Y(ice), 1.5f, 0.1f);

  liquid->SetActive(false);
  RunSeconds(2.0);
  EXPECT_NEAR(Y(ice), 0.2f, 0.05f) << "without the liquid the ice rests on the floor";

  liquid->SetActive(true);
  RunSeconds(4.0);
  EXPECT_NEAR(Y(ice), 1.5f, 0.1f) << "and floats up again when it comes back";
}

TEST_F(BuoyancyTest, FlowPushesAlongItsAngleAndTheMaskFilters) {
  auto* ice = Piece("Ice", 0, 1);
  auto* other = Piece("Other", 0.5f, 1);
  other->Layer(13);
  effector->ColliderMask(kAllLayers & ~LayerBit(13));
  effector->FlowMagnitude(1);
  effector->FlowAngle(0);
  RunSeconds(2.0);
  EXPECT_GT(ice->GetTransform().Position().x, 1) << "carried along +x";
  EXPECT_NEAR(Y(other), 0.2f, 0.05f) << "a masked-out layer is not lifted";
}

TEST_F(BuoyancyTest, NoTriggerAreaMeansNoEffect) {
  auto* plain = GameObject::Create("Plain");
  plain->AddComponent<BuoyancyEffector2D>();
  auto* ice = Piece("Ice", -3, 1);
  liquid->SetActive(false);
  RunSeconds(2.0);
  EXPECT_NEAR(Y(ice), 0.2f, 0.05f);
}
