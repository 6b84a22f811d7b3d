/*
 * Builds the gameplay parts that hang on objects made elsewhere: the scene-wide ones through
 * AddSceneParts and a cup's own through AddCupParts. Both create objects, attach components and
 * write the settings into the components' fields, so the behaviour at play time lives in those
 * components. The one live link made here is the callback that passes drop collisions from the
 * spawner to CollisionWater. In a cup, the shape found by the body's name sizes the overflow rim,
 * the buoyancy area, the floor marker and the sensor ray together, so they agree on where floor
 * and rim are.
 */
#include "content/gameplay/scene_parts.h"

#include "content/gameplay/art.h"
#include "content/gameplay/catalogue.h"
#include "content/gameplay/content.h"
#include "content/gameplay/cup_shapes.h"
#include "content/gameplay/layers.h"
#include "content/gameplay/praise_art.h"
#include "content/gameplay/templates.h"
#include "content/ui_kit.h"
#include "gameplay/buoyancy_cup.h"
#include "gameplay/check_win.h"
#include "gameplay/collision_water.h"
#include "gameplay/drink_tilt_indicator.h"
#include "gameplay/effect_text.h"
#include "gameplay/game_play.h"
#include "gameplay/particle_controller.h"
#include "gameplay/raycast_ice.h"
#include "gameplay/rim_overflow.h"
#include "gameplay/rotate.h"
#include "gameplay/shake_detection.h"
#include "gameplay/sticker_decoration.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/liquid/drop_spawner.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/buoyancy_effector2d.h"
#include "platform/physics/collider2d.h"
#include "platform/render/animation.h"
#include "platform/render/sprite_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace content::gameplay {

namespace {

namespace kit = ui_kit;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

constexpr float kPraiseHeight = 2.05f;   // world height of the praise graphic, over the rim
constexpr float kShakeThreshold = 2.5f;  // g; a shake swings the reading by several g
constexpr float kSensorSide = 0.4f;      // share of the cup's half width the ice sensor sits off centre

// Gives null when no registry is current, so callers have to accept a null sprite.
std::shared_ptr<const platform::Sprite> SpriteNamed(const std::string& name) {
  const platform::SpriteRegistry* sprites = platform::SpriteRegistry::Current();
  return sprites ? sprites->Find(name) : nullptr;
}

// A trigger strip on the object unless it already has a collider.
void EnsureTrigger(GameObject& area, Vec2 size) {
  // The size counts only when the collider is created here; an existing collider keeps its own
  // size and trigger setting.
  if (!area.GetComponent<platform::Collider2D>()) area.AddComponent<platform::BoxCollider2D>(size)->IsTrigger(true);
}

void AddFillCheck(GameObject& fillLine) {
  fillLine.Layer(layers::kCatch);
  EnsureTrigger(fillLine, {3.0f, 0.08f});
  fillLine.AddComponent<Scrips::V2::CheckWin>();
}

void AddCatchAreas(const SceneAnchors& a) {
  const std::pair<GameObject*, const char*> areas[] = {{a.refillCatch, Scrips::V2::CollisionWater::kRefillTag},
                                                       {a.refillCatch2, Scrips::V2::CollisionWater::kRefillTag2}};
  // The tags come from CollisionWater's own constants, so the areas and the component that checks
  // drops share one spelling. A missing area is skipped without affecting the other.
  for (const auto& [area, tag] : areas) {
    if (!area) continue;
    area->Tag(tag);
    area->Layer(layers::kCatch);
    EnsureTrigger(*area, {9, 0.8f});
  }
  // The catcher is created before the spawner is looked up, so it exists even when there is no
  // spawner to report drops to it.
  auto* catcher = GameObject::Create("CollisionWater", a.gameplayRoot)->AddComponent<Scrips::V2::CollisionWater>();
  auto* spawner = a.liquidSpawner ? a.liquidSpawner->GetComponent<platform::DropSpawner>() : nullptr;
  if (!spawner) return;
  // The callback is stored in the spawner and may be called after the catcher is gone. It holds a
  // handle rather than the raw pointer and drops the event when Get returns null.
  platform::Handle<Scrips::V2::CollisionWater> handle(catcher);
  spawner->DropCollision().Add([handle](GameObject& drop, GameObject& other) {
    if (Scrips::V2::CollisionWater* c = handle.Get()) c->CollisionCheckWater(drop, other);
  });
}

platform::AnimationClip PraiseClip() {
  using platform::AnimatedProperty;
  using platform::KeyInterpolation;
  // The clip name has to match the one AddPraise gives to the Animation component. Keys are time,
  // then value: the graphic overshoots to 1.15 at 0.25, dips to 0.95, rests at 1 from 0.5 to 1.6,
  // then swells to 1.1.
  platform::AnimationClip clip("PraisePop");
  clip.Track(AnimatedProperty::Scale, {{0, 0.2f, KeyInterpolation::Smooth},
                                       {0.25f, 1.15f, KeyInterpolation::Smooth},
                                       {0.4f, 0.95f, KeyInterpolation::Smooth},
                                       {0.5f, 1},
                                       {1.6f, 1, KeyInterpolation::Smooth},
                                       {2.0f, 1.1f}});
  // Full opacity comes at 0.12, before the scale peaks, and the fade from 1.6 to 2.0 runs together
  // with the last swell.
  clip.Track(AnimatedProperty::Alpha, {{0, 0}, {0.12f, 1}, {1.6f, 1}, {2.0f, 0}});
  return clip;
}

void AddPraise(GameObject& world) {
  GameObject* praise = GameObject::Create("EffectText", &world);
  praise->GetTransform().LocalPosition({0, kPraiseHeight, 0});
  praise->Layer(layers::kCupFront);
  auto* shown = praise->AddComponent<platform::SpriteRenderer>();
  shown->SortingOrder(kPraiseSortingOrder);
  // Starts with zero alpha, so the graphic stays invisible until the clip's alpha track raises it.
  shown->SetColor({1, 1, 1, 0});
  auto* animation = praise->AddComponent<platform::Animation>("PraisePop", false);
  animation->AddClip(PraiseClip());
  auto* effect = praise->AddComponent<Scrips::V2::EffectText>();
  // A sprite that is not found is still pushed as null, which keeps the indices in step with the
  // order of Praises().
  for (const PraiseDef& p : Praises()) effect->_grSprite.push_back(SpriteNamed(p.name));
  effect->_animText = animation;
  effect->_sprEffects = shown;
}

// Reuses the effect object the controller already refers to; otherwise it makes one and stores it
// in the controller, so both use the same object. Without a controller the effect is still built.
void AddFireworks(GameObject& world, Scrips::V2::GamePlay* gamePlay) {
  GameObject* effect = gamePlay ? gamePlay->objVfxFirework.Get() : nullptr;
  if (!effect) {
    effect = GameObject::Create("objVfxFirework", &world);
    if (gamePlay) gamePlay->objVfxFirework = effect;
  }
  auto& resources = platform::Engine::Current().GetResources();
  auto* fireworks = effect->AddComponent<Scrips::V2::particle_controller>();
  GameObject* start = GameObject::Create("startpos", effect);
  // The start point and the targets are set through Position, not LocalPosition as elsewhere here,
  // because a reused effect object may sit anywhere in the hierarchy.
  start->GetTransform().Position({0, -4.6f, 0});
  fireworks->startpos = start;
  const Vec3 targets[] = {{-1.1f, 2.1f, 0}, {0.6f, 2.7f, 0}, {1.6f, 2.0f, 0}, {-0.1f, 1.5f, 0}};
  // The bound is written out, so it must change together with the number of entries in targets.
  for (int i = 0; i < 4; ++i) {
    GameObject* target = GameObject::Create("target" + std::to_string(i), effect);
    target->GetTransform().Position(targets[i]);
    fireworks->targets.emplace_back(target);
  }
  fireworks->preftracer = resources.Load(kRocketTemplate);
  for (const std::string& path : ExplosionTemplates()) fireworks->PrefOfExpl.push_back(resources.Load(path));
  fireworks->speed = 0.3f;
  fireworks->rangeOfRandom = 1;
  // Switched off last, once its children and fields are in place; it has to be activated to be
  // seen.
  effect->SetActive(false);
}

void AddTiltIndicator(GameObject& canvas) {
  GameObject* holder = kit::Rect("TiltIndicator", &canvas, {{1, 1}, {1, 1}}, {-150, -560}, {230, 300})->Owner();
  // The component sits on the holder and not on the badge, because the badge is switched off below
  // and the holder has to stay active to bring it back.
  auto* indicator = holder->AddComponent<Scrips::V2::DrinkTiltIndicator>();
  platform::ui::Image* badge =
      kit::Panel("TiltBadge", holder, kit::kFill, {0, 0}, {0, 0}, {1, 1, 1, 0.88f}, {1, 0.93f, 0.96f, 0.88f}, 48);
  // The badge and the phone picture take no raycasts, so they do not catch touches meant for
  // controls beneath them.
  badge->RaycastTarget(false);
  auto* phone = kit::Rect("Phone", badge->Owner(), kit::kCentre, {0, 28}, {110, 184})
                    ->Owner()
                    ->AddComponent<platform::ui::Image>();
  phone->SpriteName(art::kPhone);
  phone->PreserveAspect(true);
  phone->RaycastTarget(false);
  platform::ui::Label* hint =
      kit::Text("TiltHint", badge->Owner(), kit::kBottom, {0, 36}, {220, 56}, "", 30, kit::palette::kInk, true);
  hint->MinFontSize(20);
  indicator->badge = badge->Owner();
  indicator->phone = phone->Owner();
  indicator->hint = hint;
  badge->Owner()->SetActive(false);
}

}  // namespace

// gameplayRoot must be set, since it is dereferenced unchecked; a null fillLine, canvas or
// gamePlay only leaves out or unlinks its own part. Nothing looks for earlier results, so a second
// call would add a second set of objects.
void AddSceneParts(SceneAnchors& anchors) {
  GameObject* world = anchors.gameplayRoot;
  if (anchors.fillLine) AddFillCheck(*anchors.fillLine);
  AddCatchAreas(anchors);
  GameObject::Create("ShakeDetection", world)->AddComponent<Scrips::V2::ShakeDetection>()->shakeThreshold =
      kShakeThreshold;
  GameObject::Create("Rotate", world)->AddComponent<Scrips::V2::Rotate>();
  AddPraise(*world);
  AddFireworks(*world, anchors.gamePlay ? anchors.gamePlay->GetComponent<Scrips::V2::GamePlay>() : nullptr);
  if (anchors.canvas) AddTiltIndicator(*anchors.canvas);
}

void AddCupParts(CupAnchors& anchors) {
  GameObject* body = anchors.cupBody;
  if (!body) return;
  auto* stickers = body->AddComponent<Scrips::V2::StickerDecoration>();
  std::vector<platform::Handle<platform::SpriteRenderer>> places;
  // A null place becomes an empty handle instead of being dropped, so later places keep their
  // index in the filling order.
  for (GameObject* place : anchors.stickerPlaces)
    places.emplace_back(place ? place->GetComponent<platform::SpriteRenderer>() : nullptr);
  stickers->GrStickers(std::move(places));
  auto* link = body->AddComponent<Scrips::V2::BuoyancyCup>();
  link->_buoyancy = anchors.buoyancy;
  // Only a body whose name has a known cup shape gets the overflow part; there are no fallback
  // measures for it, unlike the buoyancy area below.
  if (const gameplay::CupShape* shape = gameplay::FindCupShape(body->Name())) {
    auto* overflow = body->AddComponent<Scrips::V2::RimOverflow>();
    overflow->rimHeight = shape->Rim();
    overflow->rimHalfWidth = shape->OuterHalfWidth(shape->Rim());
  }
  auto* effector = anchors.buoyancy ? anchors.buoyancy->GetComponent<platform::BuoyancyEffector2D>() : nullptr;
  // Stickers, the buoyancy link and the overflow part are already attached here; without an
  // effector only the area, marker and sensor are left out.
  if (!effector) return;
  // Limits the effector to the topping layer, so liquid drops and the cup itself are not pushed.
  effector->ColliderMask(layers::Bit(layers::kTopping));
  const gameplay::CupShape* shape = gameplay::FindCupShape(body->Name());
  const float floor = shape ? shape->innerBottom : 0.15f;
  // An unknown cup falls back to a rim 0.5 above its fill line: a fill line at 1.2 gives a rim at
  // 1.7, over a floor at 0.15.
  const float rim = shape ? shape->Rim() : anchors.fillLineHeight + 0.5f;
  const float halfWidth = shape ? shape->MaxHalfWidth() : 0.8f;
  // The surface follows the liquid: the effector's object rides at the
  // liquid's height with its surface on it, and its area reaches down past
  // the floor from any height.
  effector->SurfaceLevel(0);
  if (auto* area = dynamic_cast<platform::BoxCollider2D*>(effector->Area())) {
    // With rim 1.7 and floor 0.15 the depth is 1.75. Shifting the box down by half of that puts
    // its top on the object's origin, level with the surface, so even at rim height it reaches 0.2
    // below the floor.
    const float depth = rim - floor + 0.2f;
    area->Size({2 * halfWidth, depth});
    area->Offset({0, -depth * 0.5f});
  }
  // The sensor looks down beside the stream, so falling drops do not lift
  // the surface; the bare floor sends the surface back to the floor.
  GameObject* marker = GameObject::Create("BottomCup", body);
  marker->Tag(Scrips::V2::RaycastIce::kBottomCupTag);
  // The layer must stay in the sensor's mask below, or the ray could not find the bare floor.
  marker->Layer(layers::kCup);
  marker->GetTransform().LocalPosition({0, floor + 0.02f, 0});
  marker->AddComponent<platform::BoxCollider2D>(Vec2{2 * halfWidth, 0.02f})->IsTrigger(true);
  GameObject* sensor = GameObject::Create("IceSensor", body);
  // With a half width of 0.8 the sensor sits 0.32 from the centre, at rim height.
  sensor->GetTransform().LocalPosition({kSensorSide * halfWidth, rim, 0});
  auto* ice = sensor->AddComponent<Scrips::V2::RaycastIce>();
  ice->effector2D = effector;
  ice->layerMask = layers::Bit(layers::kWater) | layers::Bit(layers::kCup);
  // The ray ends 0.1 below the floor, so the marker, just above the floor, is within reach.
  ice->raycastLength = rim - floor + 0.1f;
}

}  // namespace content::gameplay
