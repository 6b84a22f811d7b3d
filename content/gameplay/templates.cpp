/*
 * Registers the builders that furnish a root object as one part of the drink screen: an option
 * panel, an item button or a cup body. RegisterTemplates registers the decorating templates first,
 * then its own, each under a path made by PrefabManager. The panel builders share MakePanel and
 * fill their group component from the catalogue, and the button builders share MakeItemButton.
 * BuildCupBody makes the glass, its colliders, the buoyant area and the sticker places, then hands
 * the collected anchors to AddCupParts.
 */
#include "content/gameplay/templates.h"

#include "content/gameplay/art.h"
#include "content/gameplay/catalogue.h"
#include "content/gameplay/cup_shapes.h"
#include "content/gameplay/layers.h"
#include "content/gameplay/scene_parts.h"
#include "content/gameplay/widgets.h"
#include "content/ui_kit.h"
#include "core/prefab_id.h"
#include "core/prefab_manager.h"
#include "gameplay/button_cup.h"
#include "gameplay/button_water.h"
#include "gameplay/group_button_cup.h"
#include "gameplay/group_button_water.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/buoyancy_effector2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/render/sprite_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/graphic.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "shell/button_animation.h"

namespace content::gameplay {

namespace {

namespace kit = widgets;
using platform::GameObject;
using platform::Vec2;

constexpr Vec2 kItemCell{192, 192};
constexpr Vec2 kItemSpacing{44, 18};
// Four cells and three gaps make a row of 4 * 192 + 3 * 44 = 900, before padding.
constexpr int kColumns = 4;
constexpr float kFloorDepth = 0.4f;
// A sticker picture 1.05 units across comes out at 1.05 * 0.42 = 0.441 units on the cup.
constexpr float kStickerScale = 0.42f;

// The scrolled list every option panel is: the page itself is the scroll
// view, its content holds the item buttons in a grid.
struct PanelParts {
  platform::ui::ScrollRect* scroll = nullptr;
  platform::ui::GridLayoutGroup* grid = nullptr;
  GameObject* content = nullptr;
};

// The root is the masked window and holds the scroll view; content is the child that scrolls.
// Callers add their group component to content, so it sits beside the grid.
PanelParts MakePanel(GameObject& root) {
  PanelParts parts;
  root.AddComponent<platform::ui::RectTransform>();
  auto* back = root.AddComponent<platform::ui::Image>();
  back->Tint({1, 1, 1, 0});  // catches drags between the buttons
  root.AddComponent<platform::ui::RectMask>();
  parts.scroll = root.AddComponent<platform::ui::ScrollRect>();
  parts.scroll->Horizontal(false);
  parts.content = GameObject::Create("content", &root);
  auto* rect = parts.content->AddComponent<platform::ui::RectTransform>();
  // Anchored along the top edge with the pivot at the top, the content spans the window's width
  // and grows downwards. The height of 500 is a starting value, which the ContentSizeFitter
  // replaces with what the grid needs.
  rect->Anchors({0, 1}, {1, 1});
  rect->Pivot({0.5f, 1});
  rect->SizeDelta({0, 500});
  parts.grid = parts.content->AddComponent<platform::ui::GridLayoutGroup>();
  parts.grid->CellSize(kItemCell);
  parts.grid->Spacing(kItemSpacing);
  parts.grid->Padding({24, 24, 14, 24});
  parts.grid->Constraint(platform::ui::GridConstraint::FixedColumnCount);
  parts.grid->ConstraintCount(kColumns);
  parts.grid->Alignment(platform::ui::ChildAlignment::UpperCenter);
  parts.content->AddComponent<platform::ui::ContentSizeFitter>()->VerticalFit(platform::ui::FitMode::PreferredSize);
  parts.scroll->Content(rect);
  return parts;
}

// An item button: a cream tile with the item's picture and its lock badges.
// `clicks` false: its press plays a sound of its own (a tap pours).
template <class T>
T* MakeItemButton(GameObject& root, float iconSide, bool clicks = true) {
  // T must have the fields icon, lockAdImage and lockTimeImage. The order of these calls is the
  // stacking order, so the shine comes before the icon and the badges last; the cup button's ring
  // relies on this when it takes sibling index 1.
  kit::Place(&root, {0.5f, 0.5f}, {0, 0}, kItemCell);
  platform::ui::Image* body = kit::Shape(&root, kit::kCream, 40, 7);
  kit::Shine(&root, kItemCell, 40);
  platform::ui::Image* icon = kit::Icon(&root, "icon", "", {0, 4}, {iconSide, iconSide});
  const kit::LockBadges badges = kit::AddLockBadges(&root, kItemCell);
  auto* press = root.AddComponent<platform::ui::Button>();
  press->TargetGraphic(body);
  ui_kit::PressFeedback(press)->pressClick = clicks;
  auto* item = root.AddComponent<T>();
  item->icon = icon;
  item->lockAdImage = badges.ad;
  item->lockTimeImage = badges.time;
  return item;
}

void BuildCupBody(GameObject& root, const CupShape& shape) {
  root.Layer(layers::kCup);
  auto* sprites = platform::SpriteRegistry::Current();
  // Without a registry every lookup gives null, and the colliders and anchors are still built.
  auto sprite = [&](const std::string& name) { return sprites ? sprites->Find(name) : nullptr; };

  GameObject* back = GameObject::Create("glassBack", &root);
  back->Layer(layers::kCup);
  // Sorting runs back glass -10, front glass 30, stickers 40: what is sorted between the first two
  // shows inside the glass, and stickers lie over its front.
  back->AddComponent<platform::SpriteRenderer>(sprite(art::GlassBack(shape.name)))->SortingOrder(-10);
  GameObject* front = GameObject::Create("glassFront", &root);
  front->Layer(layers::kCupFront);
  front->AddComponent<platform::SpriteRenderer>(sprite(art::GlassFront(shape.name)))->SortingOrder(30);

  // The glass holds the liquid: two walls, thin at the rim as drawn and
  // thicker below it on the outside, and a floor deep enough that no
  // falling drop passes through it in one step.
  auto wall = [&](const std::string& name, std::vector<Vec2> points) {
    GameObject* o = GameObject::Create(name, &root);
    o->Layer(layers::kCup);
    auto* polygon = o->AddComponent<platform::PolygonCollider2D>(std::move(points));
    polygon->Friction(0.05f);
    return o;
  };
  // The counter restarts for each side, so the names run wallLeft0, wallLeft1 and so on, then
  // wallRight0.
  for (int side : {-1, 1}) {
    const std::string name = side < 0 ? "wallLeft" : "wallRight";
    int n = 0;
    for (std::vector<Vec2>& piece : shape.WallPieces(side)) wall(name + std::to_string(n++), std::move(piece));
  }
  // Adding the wall's thickness runs the floor under both walls, so there is no gap in the corners
  // for drops to leak through.
  const float floorHalf = shape.InnerHalfWidth(shape.innerBottom) + shape.wall;
  const float floorTop = shape.innerBottom, floorBottom = shape.innerBottom - kFloorDepth;
  wall("floor", {{-floorHalf, floorBottom}, {floorHalf, floorBottom}, {floorHalf, floorTop}, {-floorHalf, floorTop}});

  // Liquid for floating toppings, up to the fill line.
  const float fill = kFillLineY - kCounterY;
  GameObject* buoyancy = GameObject::Create("buoyancy", &root);
  buoyancy->Layer(layers::kBuoyancy);
  // The object stands at the inside bottom, so the sizes below are heights above it. With
  // innerBottom 0.2 and fill 2.2 the box is 2 high, its centre is offset by 1 and the surface
  // level is 2: it spans exactly from the floor to the fill line.
  buoyancy->GetTransform().LocalPosition({0, shape.innerBottom, 0});
  const float innerHalf = shape.InnerHalfWidth(fill);
  auto* area = buoyancy->AddComponent<platform::BoxCollider2D>(Vec2{2 * innerHalf, fill - shape.innerBottom});
  area->Offset({0, (fill - shape.innerBottom) * 0.5f});
  area->IsTrigger(true);
  auto* effector = buoyancy->AddComponent<platform::BuoyancyEffector2D>();
  effector->SurfaceLevel(fill - shape.innerBottom);
  effector->ColliderMask(layers::Bit(layers::kTopping));

  CupAnchors anchors;
  anchors.cupBody = &root;
  anchors.buoyancy = buoyancy;
  anchors.fillLineHeight = fill;
  const auto places = shape.StickerPlaces();
  // The index ties together the object's name, its position and its slot in anchors.stickerPlaces,
  // so all three must keep one order. The renderer starts without a sprite.
  for (int i = 0; i < kStickerPlaces; ++i) {
    GameObject* place = GameObject::Create("sticker" + std::to_string(i), &root);
    place->Layer(layers::kCupFront);
    place->GetTransform().LocalPosition({places[static_cast<size_t>(i)].x, places[static_cast<size_t>(i)].y, 0});
    place->GetTransform().LocalScale({kStickerScale, kStickerScale, 1});
    place->AddComponent<platform::SpriteRenderer>()->SortingOrder(40);
    anchors.stickerPlaces[static_cast<size_t>(i)] = place;
  }
  AddCupParts(anchors);
}

}  // namespace

void RegisterDecorationTemplates(platform::Resources& resources) {
  RegisterToppingPieces(resources);
  RegisterStickerImages(resources);
  RegisterToppingPanels(resources);
  RegisterEndOfDrinkPopup(resources);
  RegisterFireworks(resources);
}

void RegisterTemplates(platform::Engine& engine) {
  auto& resources = engine.GetResources();
  RegisterDecorationTemplates(resources);

  resources.Register(PrefabManager::Path("GroupButton", ToString(PrefabID::GroupButtonCup)), [](GameObject& root) {
    PanelParts parts = MakePanel(root);
    auto* group = parts.content->AddComponent<Scrips::V2::GroupButtonCup>();
    group->cups = CupItems();
    group->scrollRect = parts.scroll;
  });

  resources.Register(PrefabManager::Path("GroupButton", ToString(PrefabID::GroupButtonWater)), [](GameObject& root) {
    PanelParts parts = MakePanel(root);
    auto* group = parts.content->AddComponent<Scrips::V2::GroupButtonWater>();
    const auto& taps = GetCatalogue().taps;
    // Emptied first so that no earlier entries remain. The lists are then filled side by side,
    // entry i for tap i, and TapIcon goes by the same index.
    group->grColors.clear();
    group->grColorIcons.clear();
    group->isFirstLock.clear();
    for (size_t i = 0; i < taps.size(); ++i) {
      group->grColors.push_back(taps[i].color);
      group->grColorIcons.push_back(art::TapIcon(static_cast<int>(i)));
      group->isFirstLock.push_back(taps[i].lock);
    }
    group->nameItems.assign(taps.size(), "");
    group->layoutButton = parts.grid;
    group->rectLayout = parts.content->GetComponent<platform::ui::RectTransform>();
    group->scroll = parts.scroll;
    group->scrollRect = parts.scroll;
    group->panelIndex = 1;
  });

  resources.Register(PrefabManager::Path("GroupButton", ToString(PrefabID::ButtonCup)), [](GameObject& root) {
    auto* cup = MakeItemButton<Scrips::V2::ButtonCup>(root, 150);
    cup->btnCup = root.GetComponent<platform::ui::Button>();
    // The ring round the cup in the glass: a frame under the icon, so it
    // bounces with the press and never hides the cup's picture.
    GameObject* ring = kit::Element("chosen", &root, {0.5f, 0.5f}, {0, 0}, kItemCell);
    auto* frame = ring->AddComponent<platform::ui::Image>();
    frame->Shape(platform::ui::ImageShape::RoundedRect);
    frame->CornerRadius(40);
    frame->Tint(kit::kPink.bottom);
    frame->Gradient(kit::kPink.edge);
    // The ring covers the tile but must not take presses meant for the button.
    frame->RaycastTarget(false);
    // 24 less than the cell leaves a frame 12 wide on every side: 192 - 24 = 168. The corner is
    // tighter, 30 against 40, because it lies inside the outer curve.
    GameObject* inner = kit::Element("inner", ring, {0.5f, 0.5f}, {0, 0}, {kItemCell.x - 24, kItemCell.y - 24});
    auto* fill = inner->AddComponent<platform::ui::Image>();
    fill->Shape(platform::ui::ImageShape::RoundedRect);
    fill->CornerRadius(30);
    fill->Tint({1, 0.94f, 0.97f, 1});
    fill->RaycastTarget(false);
    ring->SetSiblingIndex(1);  // just over the tile's body: under its shine and icon
    ring->SetActive(false);
    cup->chosenMark = ring;
  });

  resources.Register(PrefabManager::Path("GroupButton", ToString(PrefabID::ButtonWater)),
                     [](GameObject& root) { MakeItemButton<Scrips::V2::ButtonWater>(root, 130, false); });

  // The builder keeps a reference to the shape, so CupShapes() must return a list that outlives
  // the registration and is never resized.
  for (const CupShape& shape : CupShapes())
    resources.Register(PrefabManager::Path(Scrips::V2::GroupButtonCup::kCupFolder, shape.name),
                       [&shape](GameObject& root) { BuildCupBody(root, shape); });
}

}  // namespace content::gameplay
