/*
 * Registers builders for the topping pieces and the sticker pictures under resource paths. A
 * topping builder assembles a sprite, a physics body and one collider sized from its definition,
 * while a sticker gets a sprite alone. Sprites are looked up when a builder runs, not at
 * registration, so the sprite registry has to be current by then.
 */
#include "content/gameplay/catalogue.h"
#include "content/gameplay/layers.h"
#include "content/gameplay/templates.h"
#include "content/gameplay/topping_piece.h"
#include "core/prefab_manager.h"
#include "gameplay/sticker_decoration.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_registry.h"
#include "platform/render/sprite_renderer.h"

namespace content::gameplay {

namespace {

std::shared_ptr<const platform::Sprite> SpriteNamed(const std::string& name) {
  const platform::SpriteRegistry* sprites = platform::SpriteRegistry::Current();
  return sprites ? sprites->Find(name) : nullptr;
}

// Mass per unit area against the liquid's: ice and fruit float, pearls sink.
float DensityOf(ToppingKind kind) {
  // The liquid's drops have density 1, so values below 1 float and values above it sink; a kind
  // not listed matches the liquid.
  switch (kind) {
    case ToppingKind::Ice: return 0.45f;
    case ToppingKind::Fruit: return 0.7f;
    case ToppingKind::Pearl: return 2.4f;
    case ToppingKind::Candy: return 1.6f;
  }
  return 1;
}

void BuildPiece(const ToppingDef& def, platform::GameObject& root) {
  root.Layer(gameplay::layers::kTopping);
  root.AddComponent<platform::SpriteRenderer>(SpriteNamed(ToppingSpriteName(def.name)))
      ->SortingOrder(kToppingSortingOrder);
  auto* body = root.AddComponent<platform::Rigidbody2D>();
  body->LinearDrag(0.6f);
  body->AngularDrag(1.5f);
  body->IsBullet(def.size < 0.2f);
  platform::Collider2D* shape = nullptr;
  // Colliders are smaller than the nominal size: for size 0.4 a box is 0.328 a side, a bean 0.38
  // by 0.2 and a circle 0.36 across.
  switch (def.shape) {
    case PieceShape::Box:
    case PieceShape::Diamond:
      shape = root.AddComponent<platform::BoxCollider2D>(platform::Vec2{def.size * 0.82f, def.size * 0.82f});
      break;
    case PieceShape::Bean:
      shape = root.AddComponent<platform::BoxCollider2D>(platform::Vec2{def.size * 0.95f, def.size * 0.5f});
      break;
    default: shape = root.AddComponent<platform::CircleCollider2D>(def.size * 0.45f); break;
  }
  shape->Density(DensityOf(def.kind));
  shape->Friction(0.3f);
  shape->Bounciness(0.15f);
  root.AddComponent<DrinkToppingPiece>();
}

}  // namespace

void RegisterToppingPieces(platform::Resources& resources) {
  // Each builder holds its own copy of the definition, so it does not depend on the loop's
  // reference when it runs later.
  for (const ToppingDef& def : AllToppings())
    resources.Register(PrefabManager::Path(kToppingFolder, def.name),
                       [def](platform::GameObject& root) { BuildPiece(def, root); });
}

void RegisterStickerImages(platform::Resources& resources) {
  for (const StickerDef& sticker : Stickers()) {
    // The same name serves as the end of the resource path and as the sprite's key, so the two
    // must stay equal.
    const std::string name = sticker.name;
    resources.Register(Scrips::V2::StickerDecoration::kImageFolder + name, [name](platform::GameObject& root) {
      root.AddComponent<platform::SpriteRenderer>(SpriteNamed(name));
    });
  }
}

}  // namespace content::gameplay
