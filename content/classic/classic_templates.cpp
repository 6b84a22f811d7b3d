/*
 * Turns each component of the catalogue into a template that makes a falling piece.
 * RegisterClassicTemplates files a builder under the component's path, and BuildPiece later fills
 * the root object it is given with a sprite, a dynamic body and a collider, plus the tilt
 * behaviour for ice.
 */
#include "content/classic/classic_templates.h"

#include "classic/ice_item.h"
#include "content/classic/classic_art.h"
#include "content/classic/classic_catalogue.h"
#include "content/classic/classic_layers.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_registry.h"
#include "platform/render/sprite_renderer.h"

namespace content::classic {

namespace {

void BuildPiece(const ComponentDef& def, platform::GameObject& root) {
  const bool ice = def.kind == "ice";
  root.Layer(ice ? layers::kIceNormal : layers::kTopping);
  art::EnsureClassicArt(platform::Engine::Current());  // a piece may be made before any classic screen
  const platform::SpriteRegistry* registry = platform::SpriteRegistry::Current();
  // Without a registry the piece gets a null sprite but still its body and collider.
  auto* renderer =
      root.AddComponent<platform::SpriteRenderer>(registry ? registry->Find(art::Component(def.name)) : nullptr);
  renderer->SortingOrder(layers::kPieceOrder);
  auto* body = root.AddComponent<platform::Rigidbody2D>(platform::BodyType::Dynamic);
  body->LinearDrag(0.6f);
  body->AngularDrag(1.5f);
  const float half = def.size * 0.5f;
  // Kinds not named here get a circle. For size 1 a cube's box is 0.86 by 0.86, a leaf's 0.86 by
  // 0.5, and a circle's radius is 0.5 * 0.9 = 0.45.
  const bool square = ice || def.kind == "cube" || def.kind == "chunk" || def.kind == "leaf";
  platform::Collider2D* shape = nullptr;
  if (square)
    shape = root.AddComponent<platform::BoxCollider2D>(
        platform::Vec2{def.size * 0.86f, def.size * (def.kind == "leaf" ? 0.5f : 0.86f)});
  else
    shape = root.AddComponent<platform::CircleCollider2D>(half * 0.9f);
  shape->Density(def.density);
  shape->Friction(0.3f);
  shape->Bounciness(0.1f);
  if (ice) {
    auto* cube = root.AddComponent<IceItem>();
    cube->iceNormal = layers::kIceNormal;
    cube->iceWater = layers::kIceWater;
  }
}

}  // namespace

void RegisterClassicTemplates(platform::Engine& engine) {
  // Each builder captures its own copy of the definition, so it does not lean on the loop's
  // reference.
  for (const ComponentDef& def : ClassicData().components)
    engine.GetResources().Register(ComponentTemplatePath(def),
                                   [def](platform::GameObject& root) { BuildPiece(def, root); });
}

}  // namespace content::classic
