// The decorating step's content: catalogues, piece templates, sticker
// images, and what every cup body carries for stickers and floating pieces.
#include "content/gameplay/content.h"

#include <set>

#include "content/gameplay/catalogue.h"
#include "content/gameplay/cup_shapes.h"
#include "content/gameplay/layers.h"
#include "content/gameplay/topping_art.h"
#include "core/prefab_manager.h"
#include "gameplay/buoyancy_cup.h"
#include "gameplay/raycast_ice.h"
#include "gameplay/sticker_decoration.h"
#include "platform/core/resources.h"
#include "platform/physics/buoyancy_effector2d.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_registry.h"
#include "platform/render/sprite_renderer.h"
#include "tests/support/drink_scene.h"

namespace drink_test {
namespace {

using content::gameplay::ToppingKind;
using Lock = Scrips::V2::Item::LockState;

class ContentTest : public DrinkScene {};

TEST_F(ContentTest, EveryPanelOffersAtLeastFourItemsWithMixedLocks) {
  for (ToppingKind kind : {ToppingKind::Ice, ToppingKind::Pearl, ToppingKind::Fruit, ToppingKind::Candy}) {
    const Scrips::V2::Item item = content::gameplay::ToppingCatalogue(kind);
    EXPECT_GE(item.nameItems.size(), 4u);
    // Names, icons and locks are parallel lists matched by place, so a missing icon would shift
    // the pictures after it.
    EXPECT_EQ(item.icons.size(), item.nameItems.size());
    const std::set<Lock> locks(item.isFirstLock.begin(), item.isFirstLock.end());
    EXPECT_EQ(locks.size(), 3u) << "free, ad-locked and time-locked items";
  }
  const Scrips::V2::Item stickers = content::gameplay::StickerCatalogue();
  EXPECT_EQ(stickers.nameItems.size(), 8u);
  EXPECT_EQ(std::set<Lock>(stickers.isFirstLock.begin(), stickers.isFirstLock.end()).size(), 3u);
}

TEST_F(ContentTest, EveryToppingIsAPhysicsPieceWithItsPictureOnTheToppingLayer) {
  for (const content::gameplay::ToppingDef& def : content::gameplay::AllToppings()) {
    // Builds the same path the game loads a piece by, so a template registered under another
    // folder or name is caught here.
    const std::string path = PrefabManager::Path(content::gameplay::kToppingFolder, def.name);
    platform::Template* piece = engine.GetResources().Load(path);
    ASSERT_NE(piece, nullptr) << path;
    // The record keeps the path without "UIPrefabs/", which loads it again.
    EXPECT_EQ(
        PrefabManager::Instance().SpawnCollection(std::string(content::gameplay::kToppingFolder) + "/" + def.name),
        piece);
    // The prototype is inspected directly, so no piece has to be spawned into the scene.
    platform::GameObject* proto = piece->Prototype();
    EXPECT_EQ(proto->Layer(), content::gameplay::layers::kTopping) << def.name;
    ASSERT_NE(proto->GetComponent<platform::Rigidbody2D>(), nullptr) << def.name;
    EXPECT_EQ(proto->GetComponent<platform::Rigidbody2D>()->Type(), platform::BodyType::Dynamic);
    ASSERT_NE(proto->GetComponent<platform::Collider2D>(), nullptr) << def.name;
    // A trigger collider reports contact without blocking, and the piece would fall through the
    // glass.
    EXPECT_FALSE(proto->GetComponent<platform::Collider2D>()->IsTrigger());
    auto* look = proto->GetComponent<platform::SpriteRenderer>();
    ASSERT_TRUE(look && look->HasImage()) << def.name;
    // def.size is the width of the body, while the picture is larger or smaller by the ratio of
    // the two constants, so the sprite's width is scaled by that ratio.
    EXPECT_NEAR(look->GetSprite()->Size().x,
                def.size * content::gameplay::kToppingPicture / content::gameplay::kToppingBody, 1e-3f);
  }
}

TEST_F(ContentTest, EveryStickerImageLoadsFromTheStickerFolderUnderItsOwnName) {
  for (const content::gameplay::StickerDef& sticker : content::gameplay::Stickers()) {
    auto image = Scrips::V2::StickerDecoration::LoadImage(sticker.name);
    ASSERT_NE(image, nullptr) << sticker.name;
    EXPECT_EQ(image->name, sticker.name);
    // Compares pointers: the loader must hand out the registry's own sprite and not a second copy.
    EXPECT_EQ(image, platform::SpriteRegistry::Current()->Find(sticker.name));
  }
}

class CupBodyTest : public DrinkScene {
 protected:
  // The cup templates have to be registered before Body can load one. The base class has already
  // built the engine by the time this runs.
  CupBodyTest() { content::gameplay::RegisterGamePlay(engine); }
  // Puts a new instance under `root`, or gives null when no template has that name, which callers
  // must check.
  platform::GameObject* Body(const std::string& name) {
    platform::Template* t = engine.GetResources().Load("UIPrefabs/Cup/" + name);
    return t ? engine.GetResources().Instantiate(*t, root) : nullptr;
  }
};

TEST_F(CupBodyTest, EveryCupBodyHasFiveStickerPlacesAndItsFloatingSurface) {
  for (const content::gameplay::CupShape& shape : content::gameplay::CupShapes()) {
    platform::GameObject* body = Body(shape.name);
    ASSERT_NE(body, nullptr) << shape.name;
    auto* stickers = body->GetComponent<Scrips::V2::StickerDecoration>();
    ASSERT_NE(stickers, nullptr) << shape.name;
    ASSERT_EQ(stickers->GrStickers().size(), 5u);
    for (const auto& place : stickers->GrStickers()) {
      // Checks that the handle is set before the next line reads through it. The place itself
      // starts without a picture.
      ASSERT_TRUE(place) << shape.name;
      EXPECT_FALSE(place->HasImage());
    }
    auto* link = body->GetComponent<Scrips::V2::BuoyancyCup>();
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(link->_buoyancy);
    auto* effector = link->_buoyancy->GetComponent<platform::BuoyancyEffector2D>();
    ASSERT_NE(effector, nullptr);
    // Tests for equality, so the mask must hold the topping layer and nothing else; other bodies
    // are not to be lifted.
    EXPECT_EQ(effector->ColliderMask(), content::gameplay::layers::Bit(content::gameplay::layers::kTopping));
    auto* sensor = body->GetComponentInChildren<Scrips::V2::RaycastIce>();
    ASSERT_NE(sensor, nullptr);
    // The sensor sits on a child object and must point at this cup's own effector, not at one
    // belonging to another body.
    EXPECT_EQ(sensor->effector2D.Get(), effector);
    std::vector<platform::Handle<platform::GameObject>> glasses, effects;
    // Both lists start empty, so front() is what this cup added: its body in the first and its
    // floating surface in the second.
    link->AddToGlass(glasses, effects);
    EXPECT_EQ(glasses.front().Get(), body);
    EXPECT_EQ(effects.front().Get(), link->_buoyancy.Get());
  }
}

TEST_F(CupBodyTest, ADroppedPieceSettlesInsideTheGlass) {
  const content::gameplay::CupShape& shape = content::gameplay::CupShapes().front();
  platform::GameObject* body = Body(shape.name);
  // With the body at the origin, world heights equal the heights in the shape, and the two can be
  // compared directly below.
  body->GetTransform().Position({0, 0, 0});
  // Earlier pieces are not removed, so the second and third have to settle beside those already in
  // the glass.
  for (const char* name : {"Pearl_Tapioca", "Ice_Cube", "Candy_Bear"}) {
    platform::Template* t = engine.GetResources().Load(PrefabManager::Path(content::gameplay::kToppingFolder, name));
    platform::GameObject* piece = engine.GetResources().Instantiate(*t, drop);
    // Starts half a unit above the rim and a little off the centre, so the piece has to fall in
    // through the opening.
    piece->GetTransform().Position({0.1f, shape.Rim() + 0.5f, 0});
    Seconds(3);
    const platform::Vec3 at = piece->GetTransform().Position();
    EXPECT_GT(at.y, shape.innerBottom) << name;
    EXPECT_LT(at.y, shape.Rim()) << name;
    // The glass may be wider or narrower further up, so the limit is taken at the height where the
    // piece came to rest.
    EXPECT_LT(std::abs(at.x), shape.InnerHalfWidth(at.y)) << name;
  }
}

}  // namespace
}  // namespace drink_test
