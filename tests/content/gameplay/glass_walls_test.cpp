// The glass holds what is thrown at it: liquid drops and topping pieces
// flung against a wall from inside, as hard as tipping the phone can throw
// them, stay inside. The world steps without continuous collision, so this
// is the colliders' thickness at work.
#include <cmath>

#include "content/gameplay/catalogue.h"
#include "content/gameplay/content.h"
#include "content/gameplay/cup_shapes.h"
#include "content/gameplay/layers.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"
#include "tests/support/drink_scene.h"

namespace drink_test {
namespace {

namespace layers = content::gameplay::layers;
using content::gameplay::CupShape;

// The fastest a body crosses a glass: the liquid pulled across the widest
// cup by the strongest tipped pull (20 units/s^2 over about 1.6 units) is
// near 8 units/s; a margin on top of that.
constexpr float kSlamSpeed = 10;
constexpr float kDropRadius = 0.078f;  // the pouring spawner's drops
constexpr float kPieceRadius = 0.15f;  // the smallest topping piece

class GlassWallsTest : public DrinkScene {
 protected:
  GlassWallsTest() { content::gameplay::RegisterGamePlay(engine); }
  platform::GameObject* Body(const std::string& name) {
    platform::Template* t = engine.GetResources().Load("UIPrefabs/Cup/" + name);
    return t ? engine.GetResources().Instantiate(*t, root) : nullptr;
  }
  platform::Rigidbody2D* Ball(float radius, int layer, platform::Vec2 at) {
    platform::GameObject* o = platform::GameObject::Create("ball", root);
    o->Layer(layer);
    o->GetTransform().Position({at.x, at.y, 0});
    auto* body = o->AddComponent<platform::Rigidbody2D>();
    o->AddComponent<platform::CircleCollider2D>(radius);
    return body;
  }
};

TEST_F(GlassWallsTest, NothingFlungAtAWallFromInsidePassesThroughIt) {
  for (const CupShape& shape : content::gameplay::CupShapes()) {
    platform::GameObject* cup = Body(shape.name);
    ASSERT_NE(cup, nullptr) << shape.name;
    cup->GetTransform().Position({0, 0, 0});
    platform::Physics2D::Gravity({0, 0});
    struct Throw {
      const char* what;
      float radius;
      int layer;
      float height;  // share of the inside height
      float side;
    };
    const Throw throws[] = {{"drop", kDropRadius, layers::kWater, 0.2f, 1},
                            {"drop", kDropRadius, layers::kWater, 0.5f, -1},
                            {"drop", kDropRadius, layers::kWater, 0.8f, 1},
                            {"piece", kPieceRadius, layers::kTopping, 0.3f, -1},
                            {"piece", kPieceRadius, layers::kTopping, 0.6f, 1}};
    for (const Throw& t : throws) {
      const float h = shape.innerBottom + (shape.Rim() - shape.innerBottom) * t.height;
      platform::Rigidbody2D* ball = Ball(t.radius, t.layer, {0, h});
      Frames(1);
      ball->Velocity({t.side * kSlamSpeed, 0});
      Seconds(0.3);
      const platform::Vec3 at = ball->Owner()->GetTransform().Position();
      // Pressed into the glass it may be, but not beyond its own radius.
      EXPECT_LT(std::fabs(at.x), shape.InnerHalfWidth(at.y) + t.radius)
          << shape.name << ": a " << t.what << " at " << t.height << " of the height went through a wall";
      ball->Owner()->SetActive(false);
    }
    cup->SetActive(false);
  }
}

}  // namespace
}  // namespace drink_test
