/*
 * Pours drops and toppings into a simulated glass, runs it until it settles, and offers helpers to
 * copy its Box2D world and sum up timings. Build works in a fixed order: engine, glass, tap, pour,
 * toppings, then the body list, which must be full before SetAllowSleep can reach anything. Frame
 * advances the cup's own engine, while AwakeBodies and World go through the global
 * PhysicsSystem::Get(), whichever cup is asked.
 */
#include "bench/physics/reference_cup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/game_object.h"
#include "platform/liquid/drop_spawner.h"
#include "platform/liquid/liquid_drop.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/rigidbody2d.h"

using namespace platform;

namespace fizzmug::bench {
namespace {

constexpr double kFrame = 0.02;  // one fixed step per frame

// Walls thick enough that nothing falling into the glass passes through
// them in one step (the world runs without continuous collision).
void BuildGlass() {
  auto* glass = GameObject::Create("Glass");
  // Sizes are full extents around the centre: the left wall's inner face is at -0.81 + 0.06 =
  // -0.75 and the floor's top at -0.15 + 0.15 = 0. DropsOutsideGlass tests against these same
  // numbers, so change them together.
  auto wall = [&](const char* name, Vec2 at, Vec2 size) {
    auto* o = GameObject::Create(name, glass);
    o->GetTransform().LocalPosition({at.x, at.y, 0});
    o->AddComponent<BoxCollider2D>(size);
  };
  wall("Left", {-0.81f, 1.0f}, {0.12f, 2.3f});
  wall("Right", {0.81f, 1.0f}, {0.12f, 2.3f});
  wall("Bottom", {0, -0.15f}, {1.74f, 0.3f});
  // The game's catch area: whatever leaves the glass lands in it.
  auto* catchArea = GameObject::Create("Catch");
  // The collision handler in Build compares against this exact tag; if the two differ, poured
  // drops no longer have their life cut.
  catchArea->Tag("Refill_water");
  catchArea->GetTransform().Position({0, -1.5f, 0});
  catchArea->AddComponent<BoxCollider2D>(Vec2{40, 1})->IsTrigger(true);
}

// Everything follows from i, so each build gets the same toppings. Rows hold 11: i = 29 is column
// 7 of row 2, at x = 0.2, y = 2.7, turned 83 degrees, with s = 0.06 and, being odd, the five-sided
// shape.
void AddTopping(int i) {
  auto* o = GameObject::Create("Topping " + std::to_string(i));
  o->GetTransform().Position({-0.5f + 0.1f * static_cast<float>(i % 11), 2.4f + 0.15f * static_cast<float>(i / 11), 0});
  o->GetTransform().LocalRotation(static_cast<float>(i * 37 % 90));
  o->AddComponent<Rigidbody2D>();
  const float s = 0.05f + 0.01f * static_cast<float>(i % 4);
  if (i % 2 == 0) {
    o->AddComponent<BoxCollider2D>(Vec2{2 * s, 1.4f * s})->Density(1.5f);
  } else {
    o->AddComponent<PolygonCollider2D>(
         std::vector<Vec2>{{-s, -s}, {s, -s}, {s * 1.2f, s * 0.3f}, {0, s}, {-s * 1.2f, s * 0.3f}})
        ->Density(0.8f);
  }
}

}  // namespace

std::unique_ptr<ReferenceCup> ReferenceCup::Build(bool allowSleep) {
  Log::SetMinimumLevel(LogLevel::Warning);
  auto cup = std::make_unique<ReferenceCup>();
  cup->engine = std::make_unique<Engine>();
  BuildGlass();

  auto* tap = GameObject::Create("Tap");
  tap->GetTransform().Position({0, 2.6f, 0});
  DropSpawnerSettings s;
  s.poolSize = 255;
  s.delay = 0.005f;
  s.speed = 1;
  s.spread = 10;  // a wide shower fills the glass evenly
  s.linearDrag = 0.2f;
  cup->spawner = tap->AddComponent<DropSpawner>(s);
  cup->spawner->DropCollision().Add([](GameObject& drop, GameObject& other) {
    if (other.CompareTag("Refill_water")) drop.GetComponent<LiquidDrop>()->RemainingLifetime(0.1f);
  });

  cup->spawner->StartEmitting(255);
  // The cap of 2000 frames ends the loop even if the spawner never reaches 255. The sizes come in
  // mixed order: frame 0 gives 0.04, frame 1 gives 0.054, frame 2 gives 0.046.
  for (int frame = 0; cup->spawner->EmittedCount() < 255 && frame < 2000; ++frame) {
    // Drops of every size between 0.04 and 0.06.
    cup->spawner->ColliderSize(0.04f + 0.02f * static_cast<float>((frame * 7) % 11) / 10.f);
    cup->Frame();
  }
  cup->spawner->StopEmitting();
  for (int i = 0; i < 30; ++i) AddTopping(i);

  for (int i = 0; i < cup->spawner->PoolSize(); ++i)
    if (LiquidDrop* d = cup->spawner->DropAt(i)) cup->bodies.push_back(d->Body());
  cup->engine->ForEachRoot([&](GameObject& root) {
    if (root.Name().rfind("Topping", 0) == 0) cup->bodies.push_back(root.GetComponent<Rigidbody2D>());
  });
  // A cup that may not sleep then runs exactly 500 frames; one that may can still hold awake
  // bodies when its 2000-frame cap is reached.
  cup->SetAllowSleep(allowSleep);
  // Ten seconds to settle, and up to thirty more until a sleeping cup sleeps.
  for (int i = 0; i < 500 || (allowSleep && i < 2000 && cup->AwakeBodies() > 0); ++i) cup->Frame();
  return cup;
}

void ReferenceCup::Frame() { engine->Frame(kFrame); }

void ReferenceCup::SetAllowSleep(bool allow) {
  for (Rigidbody2D* b : bodies) b->AllowSleep(allow);
}

int ReferenceCup::AwakeBodies() const { return PhysicsSystem::Get().AwakeBodyCount(); }
int ReferenceCup::LiveDrops() const { return spawner->LiveDropCount(); }

// A drop counts by its centre, so one heaped above the rim between the walls is still inside. One
// that is no longer live counts as out wherever it was; empty pool slots are skipped.
int ReferenceCup::DropsOutsideGlass() const {
  int out = 0;
  for (int i = 0; i < spawner->PoolSize(); ++i) {
    const LiquidDrop* d = spawner->DropAt(i);
    if (!d) continue;
    const Vec2 p = d->Body()->Position();
    if (!d->IsLive() || std::abs(p.x) > 0.75f || p.y < 0) ++out;
  }
  return out;
}
b2World& ReferenceCup::World() { return PhysicsSystem::Get().World(); }

// Contacts are not carried over: the copy finds them again in its first step and starts without
// their stored impulses.
std::unique_ptr<b2World> CloneWorld(b2World& source) {
  auto world = std::make_unique<b2World>(source.GetGravity());
  world->SetAllowSleeping(source.GetAllowSleeping());
  world->SetContinuousPhysics(source.GetContinuousPhysics());
  world->SetWarmStarting(source.GetWarmStarting());
  // Box2D lists the newest body first; make them in the order they were made.
  std::vector<b2Body*> bodies;
  for (b2Body* b = source.GetBodyList(); b; b = b->GetNext()) bodies.push_back(b);
  std::reverse(bodies.begin(), bodies.end());
  for (b2Body* b : bodies) {
    b2BodyDef def;
    def.type = b->GetType();
    def.position = b->GetPosition();
    def.angle = b->GetAngle();
    def.linearVelocity = b->GetLinearVelocity();
    def.angularVelocity = b->GetAngularVelocity();
    def.linearDamping = b->GetLinearDamping();
    def.angularDamping = b->GetAngularDamping();
    def.allowSleep = b->IsSleepingAllowed();
    def.awake = b->IsAwake();
    def.fixedRotation = b->IsFixedRotation();
    def.bullet = b->IsBullet();
    def.enabled = b->IsEnabled();
    def.gravityScale = b->GetGravityScale();
    b2Body* copy = world->CreateBody(&def);
    std::vector<b2Fixture*> fixtures;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
    std::reverse(fixtures.begin(), fixtures.end());
    for (b2Fixture* f : fixtures) {
      b2FixtureDef fd;
      // CreateFixture clones the shape and updates the body's mass from its density, so the copy
      // shares no geometry with the source.
      fd.shape = f->GetShape();
      fd.density = f->GetDensity();
      fd.friction = f->GetFriction();
      fd.restitution = f->GetRestitution();
      fd.isSensor = f->IsSensor();
      fd.filter = f->GetFilterData();
      copy->CreateFixture(&fd);
    }
  }
  return world;
}

// With 300 samples the median is index 150 and p99 is index 297 - 1 = 296. Empty input returns
// zeros before size() - 1 could wrap around.
StepStats Stats(std::vector<double> samples) {
  StepStats s;
  if (samples.empty()) return s;
  std::sort(samples.begin(), samples.end());
  s.median = samples[samples.size() / 2];
  s.p99 = samples[std::min(samples.size() - 1, static_cast<size_t>(std::ceil(samples.size() * 0.99)) - 1)];
  s.max = samples.back();
  return s;
}

}  // namespace fizzmug::bench
