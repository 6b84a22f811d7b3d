/*
 * Builds the topping and sticker menu's prefabs and registers a builder for each under its
 * PrefabManager path. Item tiles share Tile, which draws the button and hands its picture, badges
 * and press back to the item component. Pages share BuildPanel, which sets up the scrolling grid
 * and returns the panel component, so that each registration only has to add its catalogue. Tiles
 * leave here without a picture name and grids without item buttons; both are filled in after the
 * prefab is built.
 */
#include "content/gameplay/catalogue.h"
#include "content/gameplay/templates.h"
#include "content/gameplay/widgets.h"
#include "content/native/native_content.h"
#include "content/ui_kit.h"
#include "core/prefab_manager.h"
#include "gameplay/button_sticker.h"
#include "gameplay/button_topping.h"
#include "gameplay/group_button_candy.h"
#include "gameplay/group_button_fruits.h"
#include "gameplay/group_button_ice.h"
#include "gameplay/group_button_pearl.h"
#include "gameplay/group_button_sticker.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/content_size_fitter.h"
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

// The same tiles and grid as the cup and tap panels, so the menu reads as one.
constexpr Vec2 kCell{220, 220};
constexpr Vec2 kSpacing{28, 28};
// Four columns need 4 * 220 + 3 * 28 + 2 * 24 = 1012 units, counting the grid's side padding, so
// 68 of the reference screen's 1080 are left for larger cells or gaps.
constexpr int kColumns = 4;
constexpr const char* kFolder = "GroupButton";

// A cream tile with the item's picture and its lock badges; returns the press.
// `clicks` false: its press plays a sound of its own (a topping drops).
platform::ui::Button* Tile(GameObject& root, Scrips::V2::ItemButton& item, platform::ui::Image*& icon, float iconSide,
                           bool clicks) {
  kit::Place(&root, {0.5f, 0.5f}, {0, 0}, kCell);
  // Shape returns the inner body rather than the image on the root, so the button's target graphic
  // is the raised cream part and not the rim.
  platform::ui::Image* body = kit::Shape(&root, kit::kCream, 44, 7);
  kit::Shine(&root, kCell, 44);
  // The sprite name stays empty because the template does not know its item; the caller keeps the
  // pointer to set the picture later.
  icon = kit::Icon(&root, "icon", "", {0, 4}, {iconSide, iconSide});
  icon->PreserveAspect(true);
  const kit::LockBadges badges = kit::AddLockBadges(&root, kCell);
  // Both badges start inactive, and these pointers are how the item shows the one it needs.
  item.lockAdImage = badges.ad;
  item.lockTimeImage = badges.time;
  auto* press = root.AddComponent<platform::ui::Button>();
  press->TargetGraphic(body);
  content::ui_kit::PressFeedback(press)->pressClick = clicks;
  return press;
}

// The component is added before Tile runs because Tile writes the badge pointers into it.
void BuildToppingButton(GameObject& root) {
  auto* button = root.AddComponent<Scrips::V2::ButtonTopping>();
  platform::ui::Image* icon = nullptr;
  button->btnTopping = Tile(root, *button, icon, 156, false);
  button->icon = icon;
  button->folder = kToppingFolder;
}

// Unlike a topping, a sticker keeps the ordinary click sound, and its picture is larger, 170 units
// instead of 156.
void BuildStickerButton(GameObject& root) {
  auto* button = root.AddComponent<Scrips::V2::ButtonSticker>();
  platform::ui::Image* icon = nullptr;
  button->btnSticker = Tile(root, *button, icon, 170, true);
  button->icon = icon;
}

// The page is the vertical scroll view; its "content" node carries the panel
// component and the grid of item buttons.
template <class Panel>
Panel& BuildPanel(GameObject& root) {
  root.AddComponent<platform::ui::RectTransform>();
  root.AddComponent<platform::ui::Image>()->Tint({1, 1, 1, 0});  // catches drags between the buttons
  root.AddComponent<platform::ui::RectMask>();
  auto* scroll = root.AddComponent<platform::ui::ScrollRect>();
  scroll->Horizontal(false);
  GameObject* content = GameObject::Create("content", &root);
  auto* rect = content->AddComponent<platform::ui::RectTransform>();
  // Anchored across the full width of the view's top edge with a top pivot, the content grows
  // downwards and its first row stays in place.
  rect->Anchors({0, 1}, {1, 1});
  rect->Pivot({0.5f, 1});
  // The height of 500 is only a start: the fitter replaces it with the grid's preferred height.
  // Nine items make three rows, 3 * 220 + 2 * 28 + 48 = 764 units.
  rect->SizeDelta({0, 500});
  auto* grid = content->AddComponent<platform::ui::GridLayoutGroup>();
  grid->CellSize(kCell);
  grid->Spacing(kSpacing);
  grid->Padding({24, 24, 24, 24});
  grid->Constraint(platform::ui::GridConstraint::FixedColumnCount);
  grid->ConstraintCount(kColumns);
  grid->Alignment(platform::ui::ChildAlignment::UpperCenter);
  content->AddComponent<platform::ui::ContentSizeFitter>()->VerticalFit(platform::ui::FitMode::PreferredSize);
  scroll->Content(rect);
  auto* panel = content->AddComponent<Panel>();
  // Set only after AddComponent returns, so the panel must not rely on scrollRect while it is
  // being added.
  panel->scrollRect = scroll;
  return *panel;
}

}  // namespace

void RegisterToppingPanels(platform::Resources& resources) {
  resources.Register(PrefabManager::Path(kFolder, ToString(PrefabID::ButtonTopping)), BuildToppingButton);
  resources.Register(PrefabManager::Path(kFolder, ToString(PrefabID::ButtonSticker)), BuildStickerButton);
  resources.Register(PrefabManager::Path(kFolder, ToString(PrefabID::GroupButtonCandy)), [](GameObject& root) {
    BuildPanel<Scrips::V2::GroupButtonCandy>(root).candy = ToppingCatalogue(ToppingKind::Candy);
  });
  resources.Register(PrefabManager::Path(kFolder, ToString(PrefabID::GroupButtonPearl)), [](GameObject& root) {
    auto& panel = BuildPanel<Scrips::V2::GroupButtonPearl>(root);
    panel.pearl = ToppingCatalogue(ToppingKind::Pearl);
    panel.scroll = panel.scrollRect;
    // The panel sits on the "content" node, so its owner already has the grid and the rectangle
    // that BuildPanel added before it.
    panel.layoutButton = panel.Owner()->GetComponent<platform::ui::GridLayoutGroup>();
    panel.rectLayout = panel.Owner()->GetComponent<platform::ui::RectTransform>();
    // The game's one native-ad grid sits among the pearls.
    AttachNativeAdsGroup(panel.Owner());
  });
  resources.Register(PrefabManager::Path(kFolder, ToString(PrefabID::GroupButtonFruit)), [](GameObject& root) {
    BuildPanel<Scrips::V2::GroupButtonFruits>(root).fruits = ToppingCatalogue(ToppingKind::Fruit);
  });
  resources.Register(PrefabManager::Path(kFolder, ToString(PrefabID::GroupButtonIce)), [](GameObject& root) {
    BuildPanel<Scrips::V2::GroupButtonIce>(root).ice = ToppingCatalogue(ToppingKind::Ice);
  });
  resources.Register(PrefabManager::Path(kFolder, ToString(PrefabID::GroupButtonSticker)), [](GameObject& root) {
    BuildPanel<Scrips::V2::GroupButtonSticker>(root).sticker = StickerCatalogue();
  });
}

}  // namespace content::gameplay
