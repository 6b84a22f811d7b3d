#include <algorithm>
#include <string>
#include <vector>

#include "classic/glass_manager.h"
#include "classic/manager.h"
#include "content/classic/classic_art.h"
#include "content/classic/classic_catalogue.h"
#include "content/classic/classic_layers.h"
#include "content/classic/classic_scene_parts.h"
#include "platform/core/game_object.h"
#include "platform/liquid/drop_spawner.h"
#include "platform/liquid/metaball_liquid.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/buoyancy_effector2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_registry.h"
#include "platform/render/sprite_renderer.h"
#include "shell/hand_tilt_view.h"

namespace content::classic {

namespace {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

constexpr float kCameraSize = 5;
constexpr float kCounterY = -2.9f;
// The drawn turn of a tipped glass is about this point above the counter (about the glass's middle).
constexpr float kGlassTurnAbove = 1.5f;
constexpr float kItemDropY = 2.3f;
// Share of a glass's inside height where its floating area's surface lies.
constexpr float kSurfaceShare = 0.62f;
constexpr float kWallDepth = 0.4f;

std::shared_ptr<const platform::Sprite> Sprite(const std::string& name) {
  const platform::SpriteRegistry* registry = platform::SpriteRegistry::Current();
  return registry ? registry->Find(name) : nullptr;
}

GameObject* WorldSprite(const std::string& name, GameObject* parent, const std::string& sprite, Vec3 at, int layer,
                        int order) {
  GameObject* o = GameObject::Create(name, parent);
  o->Layer(layer);
  o->GetTransform().LocalPosition(at);
  o->AddComponent<platform::SpriteRenderer>(Sprite(sprite))->SortingOrder(order);
  return o;
}

void TriggerBoxes(GameObject* area, std::initializer_list<std::pair<Vec2, Vec2>> boxes) {
  for (const auto& [centre, size] : boxes) {
    auto* box = area->AddComponent<platform::BoxCollider2D>(size);
    box->Offset(centre);
    box->IsTrigger(true);
  }
}

platform::DropSpawnerSettings TapSettings() {
  platform::DropSpawnerSettings s;
  s.defaultCount = 150;
  s.colliderSize = 0.0435f;
  s.dropSize = 5;
  s.speed = 8;
  s.delay = 0.03f;
  s.lifetime = 0;
  s.poolSize = 255;
  s.layer = layers::kWater;
  s.linearDrag = 0.2f;
  s.spread = 0.3f;
  return s;
}

// One glass: [0] the glass behind the liquid, [1] the glass in front of it
// (the two tinted by the hue slider), [2] the walls that hold the liquid,
// [3] the floating area for ice and toppings.
GameObject* BuildGlass(const GlassDef& def, GameObject* parent, GameObject*& buoyancy) {
  const gameplay::CupShape shape = def.Shape();
  GameObject* glass = GameObject::Create("Glass_" + def.name, parent);
  glass->Layer(layers::kGlass);
  glass->GetTransform().LocalScale({def.scale, def.scale, 1});
  WorldSprite("back", glass, art::GlassBack(def.name), {}, layers::kGlass, layers::kGlassBackOrder);
  WorldSprite("front", glass, art::GlassFront(def.name), {}, layers::kGlass, layers::kGlassFrontOrder);
  GameObject* walls = GameObject::Create("walls", glass);
  walls->Layer(layers::kGlass);
  const std::vector<Vec2> inside = shape.InnerChain();
  // Solid floor and walls behind the inside surface: drops fall fast from
  // the taps and the world does no time-of-impact tests, so the glass is
  // thicker than a drop moves in a step (a thin edge would let some through
  // and then hold them from below).
  const float floorWidth = 2 * shape.InnerHalfWidth(shape.innerBottom) + 2 * kWallDepth;
  auto* floor = walls->AddComponent<platform::BoxCollider2D>(Vec2{floorWidth, kWallDepth});
  floor->Offset({0, shape.innerBottom - kWallDepth * 0.5f});
  const size_t half = inside.size() / 2;  // left rim ... left floor corner | right floor corner ... right rim
  for (size_t i = 0; i + 1 < inside.size(); ++i) {
    if (i + 1 == half) continue;  // the floor segment
    const Vec2 a = inside[i], b = inside[i + 1];
    const float out = a.x < 0 ? -kWallDepth : kWallDepth;
    walls->AddComponent<platform::PolygonCollider2D>(std::vector<Vec2>{a, b, {b.x + out, b.y}, {a.x + out, a.y}});
  }

  buoyancy = GameObject::Create("buoyancy", glass);
  buoyancy->Layer(layers::kBuoyancy);
  const float bottom = shape.innerBottom, rim = shape.Rim();
  const float halfWidth = shape.InnerHalfWidth((bottom + rim) * 0.5f);
  TriggerBoxes(buoyancy, {{{0, (bottom + rim) * 0.5f}, {2 * halfWidth, rim - bottom}}});
  auto* effector = buoyancy->AddComponent<platform::BuoyancyEffector2D>();
  // The surface is measured in world units above the object, so it scales with the glass.
  effector->SurfaceLevel((bottom + (rim - bottom) * kSurfaceShare) * def.scale);
  effector->Density(2.2f);
  effector->LinearDrag(2.5f);
  effector->AngularDrag(2);
  effector->ColliderMask(layers::Bit(layers::kTopping) | layers::Bit(layers::kIceNormal) |
                         layers::Bit(layers::kIceWater));
  return glass;
}

}  // namespace

ClassicWorld BuildClassicWorld(GameObject* sceneRoot, const ClassicCatalogue& data) {
  ClassicWorld w;
  w.root = GameObject::Create("World", sceneRoot);

  GameObject* cameraObject = GameObject::Create("Main Camera", w.root);
  cameraObject->Tag("MainCamera");
  cameraObject->GetTransform().LocalPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<platform::Camera>();
  camera->OrthographicSize(kCameraSize);
  camera->BackgroundColor({0.95f, 0.88f, 0.96f, 1});
  camera->CullingMask(platform::Camera::kEverything & ~layers::Bit(layers::kWater));

  GameObject* background = WorldSprite("background", w.root, art::kBackground, {0, 0, 0}, layers::kDefault, -100);
  background->GetComponent<platform::SpriteRenderer>()->Size(Vec2{6.2f, 10.6f});
  WorldSprite("counter", w.root, art::kCounter, {0, kCounterY, 0}, layers::kDefault, -50);

  GameObject* liquid = GameObject::Create("liquid", w.root);
  liquid->Layer(layers::kGlass);
  auto* metaball = liquid->AddComponent<platform::MetaballLiquid>(layers::kWater);
  metaball->SortingOrder(layers::kLiquidOrder);
  metaball->ViewCamera(camera);

  GameObject* glassesRoot = GameObject::Create("Glasses", w.root);
  glassesRoot->GetTransform().LocalPosition({0, kCounterY, 0});
  // Keys and drags tip a desktop's virtual phone: while the tilt moves the
  // liquid (there is some), the glass is drawn tipped with it.
  auto* turn = cameraObject->AddComponent<HandTiltView>();
  turn->camera = camera;
  turn->pivot = glassesRoot;
  turn->pivotOffset = {0, kGlassTurnAbove};
  turn->turnsNow = [] {
    const Manager* manager = Manager::instance();
    return manager && manager->CountWater > 0;
  };
  w.glasses = GameObject::Create("GlassManager", w.root)->AddComponent<GlassManager>();
  for (const GlassDef& def : data.glasses) {
    GameObject* buoyancy = nullptr;
    GameObject* glass = BuildGlass(def, glassesRoot, buoyancy);
    w.glasses->glassList.emplace_back(glass);
    w.glasses->buoycancyEffectObj.emplace_back(buoyancy);
    glass->SetActive(false);
  }

  for (int i = 0; i < 3; ++i) {
    GameObject* spawner = GameObject::Create("waterSpawner" + std::to_string(i), w.root);
    spawner->Layer(layers::kWater);
    spawner->GetTransform().LocalPosition({(i - 1) * 0.65f, 3.4f, 0});
    w.spawners.push_back(spawner->AddComponent<platform::DropSpawner>(TapSettings()));
  }

  w.itemSpawnPos = GameObject::Create("itemSpawnPos", w.root);
  w.itemSpawnPos->GetTransform().LocalPosition({0, kItemDropY, 0});

  // Drops that leave the glass, over the rim or down its side, end all
  // around the view.
  GameObject* low = GameObject::Create("refillCatch", w.root);
  low->Tag("Refill_water");
  low->Layer(layers::kCatch);
  TriggerBoxes(low, {{{0, -6.3f}, {16, 1.6f}}, {{-3.75f, 0}, {1.6f, 16}}, {{3.75f, 0}, {1.6f, 16}}});
  GameObject* high = GameObject::Create("refillCatch2", w.root);
  high->Tag("Refill_water2");
  high->Layer(layers::kCatch);
  TriggerBoxes(high, {{{0, 6.3f}, {16, 1.6f}}});

  layers::ApplyCollisionMatrix();
  return w;
}

}  // namespace content::classic
