// The small physics and effect components: the ice sensor, the pooled item,
// the quick-expiry area, the swallowing surface and the random caption.
#include <set>

#include "core/object_pooling.h"
#include "gameplay/delete_particles.h"
#include "gameplay/item_trigger.h"
#include "gameplay/raycast_ice.h"
#include "gameplay/refill_water_drop.h"
#include "gameplay/script_water_done.h"
#include "platform/liquid/drop_spawner.h"
#include "platform/liquid/liquid_drop.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/buoyancy_effector2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/ui/label.h"
#include "tests/support/drink_scene.h"

namespace drink_test {
namespace {

class EffectsTest : public DrinkScene {
 protected:
  // Gives back the spawner, not its object, so a test can start it, stop it and read its drops.
  platform::DropSpawner* Tap(platform::Vec3 at) {
    auto* tap = platform::GameObject::Create("Tap", root)->AddComponent<platform::DropSpawner>();
    tap->GetTransform().Position(at);
    return tap;
  }
  // With trigger set, bodies pass through the box and it only reports them; without it the box is
  // solid and gives a collision instead. It has no rigidbody, so it stays where it is put.
  static platform::GameObject* Box(platform::GameObject* parent, const std::string& name, platform::Vec3 at,
                                   platform::Vec2 size, bool trigger) {
    platform::GameObject* o = platform::GameObject::Create(name, parent);
    o->GetTransform().Position(at);
    o->AddComponent<platform::BoxCollider2D>(size)->IsTrigger(trigger);
    return o;
  }
};

TEST_F(EffectsTest, TheIceSensorKeepsTheSurfaceOnTheLiquidAndDropsItToTheBareFloor) {
  platform::GameObject* effectorObject = platform::GameObject::Create("buoyancy", root);
  effectorObject->GetTransform().Position({0, -1, 0});
  effectorObject->AddComponent<platform::BoxCollider2D>(platform::Vec2{2, 2})->IsTrigger(true);
  auto* effector = effectorObject->AddComponent<platform::BuoyancyEffector2D>();
  platform::GameObject* floor = Box(root, "BottomCup", {0, -1.2f, 0}, {3, 0.1f}, true);
  floor->Tag(Scrips::V2::RaycastIce::kBottomCupTag);
  platform::GameObject* sensorObject = platform::GameObject::Create("IceSensor", root);
  sensorObject->GetTransform().Position({0, 1, 0});
  auto* sensor = sensorObject->AddComponent<Scrips::V2::RaycastIce>();
  sensor->effector2D = effector;
  // From a height of 1 a ray of length 3 reaches down to -2, past both the drop at 0.2 and the
  // floor at -1.2.
  sensor->raycastLength = 3;
  Frames(2);
  // The remembered origin is where the effector started, not where the sensor is at height 1. The
  // last check of this test expects the surface to return to it.
  EXPECT_EQ(sensor->originPos, (platform::Vec3{0, -1, 0}));

  // A resting drop under the sensor: the surface moves to its height.
  platform::GameObject* holder = platform::GameObject::Create("Drops", root);
  platform::GameObject* restingDrop = platform::GameObject::Create("drop", holder);
  restingDrop->Tag(platform::kLiquidDropTag);
  restingDrop->GetTransform().Position({0, 0.2f, 0});
  // A kinematic body does not fall, so the drop stays at 0.2 however many frames run.
  restingDrop->AddComponent<platform::Rigidbody2D>(platform::BodyType::Kinematic);
  restingDrop->AddComponent<platform::CircleCollider2D>(0.05f);
  Frames(3);
  // The surface takes the height of the drop's centre, 0.2, and not of its top edge at 0.25.
  EXPECT_NEAR(effectorObject->GetTransform().Position().y, 0.2f, 1e-4f);
  EXPECT_EQ(sensorObject->Parent(), holder) << "the sensor rides with the drops";

  // A body of another kind changes nothing; the bare floor sends it back.
  restingDrop->Tag("Topping");
  Frames(3);
  // Only the tag has changed, so this shows that the sensor tells liquid by tag. The surface
  // neither follows the body nor falls back to -1.
  EXPECT_NEAR(effectorObject->GetTransform().Position().y, 0.2f, 1e-4f);
  // The sensor hangs under the holder and not under the drop, so switching the drop off leaves the
  // sensor running and opens the way to the floor.
  restingDrop->SetActive(false);
  Frames(3);
  EXPECT_EQ(effectorObject->GetTransform().Position(), (platform::Vec3{0, -1, 0}));
}

TEST_F(EffectsTest, ASwitchedOffItemGoesBackToThePoolOnce) {
  platform::GameObject* item = platform::GameObject::Create("Ice_Cube", root);
  // The pool files the item under its object name, which is why the queue is asked for "Ice_Cube".
  item->AddComponent<Scrips::V2::ItemTrigger>();
  item->SetActive(false);
  EXPECT_EQ(ObjectPooling::Instance().QueuedCount("Ice_Cube"), 1u);
  // The item is already off and queued when it is destroyed, so a second entry here would mean
  // that one object could be handed out twice.
  platform::GameObject::Destroy(item);
  Frames(1);
  EXPECT_EQ(ObjectPooling::Instance().QueuedCount("Ice_Cube"), 1u) << "a destroyed item is not pooled again";
}

TEST_F(EffectsTest, DropsEnteringTheQuickExpiryAreaHaveAFifthOfASecondLeft) {
  platform::GameObject* area = Box(root, "RefillArea", {0, 0, 0}, {3, 0.5f}, true);
  area->AddComponent<Scrips::V2::RefillWaterDrop>();
  platform::DropSpawner* tap = Tap({0, 1, 0});
  // Thirty seconds is far longer than this test runs, so a short remaining life can only come from
  // the area.
  tap->Lifetime(30);
  tap->StartEmitting(1);
  // Stopping right after starting leaves a single drop, the one read through DropAt(0).
  tap->StopEmitting();
  Seconds(0.8);
  platform::LiquidDrop* liquidDrop = tap->DropAt(0);
  ASSERT_NE(liquidDrop, nullptr);
  // An upper bound and not an exact value, because the shortened life goes on running down after
  // the drop has entered.
  EXPECT_LE(liquidDrop->RemainingLifetime(), Scrips::V2::RefillWaterDrop::kLifetimeLeft);
  // 0.3 s is longer than the fifth of a second the drop had left at most.
  Seconds(0.3);
  EXPECT_FALSE(liquidDrop->IsLive());
  EXPECT_EQ(gamePlay->CountObjWater(), 0) << "it ran out, so it was counted as gone";
}

TEST_F(EffectsTest, ADropHittingTheSwallowingSurfaceIsSwitchedOffWithoutBeingCounted) {
  // The sink is solid, so the drop meets it as a collision and not as a trigger entry.
  Box(root, "Sink", {0, 0, 0}, {3, 0.2f}, false)->AddComponent<Scrips::V2::DeleteParticles>();
  platform::DropSpawner* tap = Tap({0, 1, 0});
  tap->StartEmitting(1);
  tap->StopEmitting();
  Seconds(1);
  EXPECT_FALSE(tap->DropAt(0)->IsLive());
  EXPECT_EQ(gamePlay->CountObjWater(), 1) << "switched off, not run out";
}

TEST_F(EffectsTest, TheCaptionShowsOneOfItsTextsEachTimeItAppears) {
  platform::GameObject* o = platform::GameObject::Create("Caption", root);
  auto* label = o->AddComponent<platform::ui::Label>();
  // The object is off before the caption is added, so the caption is not shown until its list and
  // label are set. On an active object it could start with neither.
  o->SetActive(false);
  auto* caption = o->AddComponent<Scrips::V2::ScriptWaterDone>();
  caption->_textList = {"Slurp!", "Ahh!", "More!"};
  caption->_textUgui = label;
  std::set<std::string> seen;
  // If the picks are even, the chance that 30 showings miss one of the three texts is about 3 x
  // (2/3)^30, or 0.000016.
  for (int i = 0; i < 30; ++i) {
    o->SetActive(true);
    seen.insert(label->Text());
    o->SetActive(false);
  }
  // Comparing whole sets also catches a text that is not in the list, such as one left on the
  // label from before.
  EXPECT_EQ(seen, (std::set<std::string>{"Slurp!", "Ahh!", "More!"}));
}

}  // namespace
}  // namespace drink_test
