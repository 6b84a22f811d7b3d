// The collection popup: a card with a scrolled three-column grid of the
// saved cups, a settings button and a close button; and the entry tile.
#include "collection/button_collection.h"
#include "collection/collection_alignment.h"
#include "collection/collection_mode.h"
#include "content/collection/collection_content.h"
#include "content/collection/empty_collection_hint.h"
#include "content/gameplay/catalogue.h"
#include "content/home/home_art.h"
#include "content/ui_kit.h"
#include "core/prefab_id.h"
#include "core/prefab_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace content {

namespace {

namespace kit = ui_kit;
namespace palette = ui_kit::palette;
using platform::Color;
using platform::GameObject;
using platform::Vec2;

// The sizes depend on each other: three columns take 3 * 270 + 2 * 25 = 860 of the view's 900
// width. In height, the top padding and two rows with their gaps take 24 + 2 * (330 + 28) = 740 of
// 1040, so the third row is cut off at 300 of its 330. Check these sums when changing any one of
// them.
constexpr Vec2 kCard{980, 1480};
constexpr Vec2 kView{900, 1040};
constexpr Vec2 kCell{270, 330};
constexpr Vec2 kSpacing{25, 28};
constexpr int kPaddingTop = 24;
constexpr Color kTile{1.0f, 0.98f, 0.95f, 1};
constexpr Color kTileEdge{0.95f, 0.86f, 0.84f, 1};
constexpr Color kPlum{0.55f, 0.25f, 0.45f, 1};

// Builds one tile on the given root. The children are stacked in the order they are made, so the
// back must come first and the icon last.
void BuildEntry(GameObject& root) {
  root.AddComponent<platform::ui::RectTransform>()->SetSize(kCell);
  platform::ui::Image* back = kit::Panel("Back", &root, kit::kFill, {0, 0}, {0, 0}, kTile, kTileEdge, 40);
  // What an entry without a picture shows: the picture, once read, covers it.
  kit::Text("NoPicture", &root, kit::kCentre, {0, 10}, {200, 200}, "?", 150, {0.85f, 0.75f, 0.82f, 1}, true);
  // Starts fully transparent, so the question mark shows through until a picture is set. The
  // negative size insets the icon by 12 on each side of the tile, which leaves 246 by 306.
  platform::ui::Image* icon = kit::Panel("icon", &root, kit::kFill, {0, 0}, {-24, -24}, {1, 1, 1, 0}, {1, 1, 1, 0}, 30);
  icon->ClearGradient();
  // The picture is stretched to the icon's whole area, whatever its own proportions.
  icon->PreserveAspect(false);
  auto* entry = root.AddComponent<Scrips::V2::ButtonCollection>();
  entry->icon = icon;
  auto* button = root.AddComponent<platform::ui::Button>();
  // The button sits on the root, which has no graphic of its own, so the back stands in as its
  // target.
  button->TargetGraphic(back);
  kit::PressFeedback(button);
  entry->btnSelect = button;
}

// Makes a button without a caption and lays an icon over its centre.
platform::ui::Button* RoundButton(const std::string& name, GameObject* parent, kit::Anchor anchor, Vec2 at, Color color,
                                  const std::string& icon) {
  platform::ui::Button* button = kit::GlossyButton(name, parent, anchor, at, {150, 150}, color, "");
  auto* rect = kit::Rect("Icon", button->Owner(), kit::kCentre, {0, 2}, {96, 96});
  auto* image = rect->Owner()->AddComponent<platform::ui::Image>();
  image->SpriteName(icon);
  image->PreserveAspect(true);
  // The icon lies on top of the button, so it must let taps through to it.
  image->RaycastTarget(false);
  return button;
}

// Builds the popup on the given root. CollectionMode is added early, and its references are filled
// in as the parts they point to are made.
void BuildPopup(GameObject& root) {
  root.AddComponent<platform::ui::RectTransform>()->Stretch();
  root.AddComponent<platform::ui::Image>()->Tint({0.22f, 0.1f, 0.24f, 0.55f});  // swallows taps meant for below
  auto* collection = root.AddComponent<Scrips::V2::CollectionMode>();
  const Scrips::V2::Item cups = gameplay::CupItems();
  // With an empty catalogue defaultCup is left as the component set it.
  if (!cups.nameItems.empty()) collection->defaultCup = cups.nameItems.front();
  // The cup stands in the middle of the drinking view; the tile shows it
  // and the counter under it.
  collection->pictureCrop = {0.25f, 0.18f, 0.5f, 0.58f};
  collection->thumbnailSide = 200;

  GameObject* card =
      kit::Panel("Card", &root, kit::kCentre, {0, 0}, kCard, palette::kWhite, palette::kCream, 70)->Owner();
  kit::Panel("Ribbon", card, kit::kTop, {0, 40}, {680, 160}, palette::kMint, {0.45f, 0.80f, 0.68f, 1}, 80);
  kit::Text("Title", card, kit::kTop, {0, 40}, {640, 150}, "My Cups", 84, palette::kWhite, true)
      ->Outline({0.25f, 0.5f, 0.42f, 1}, 0.25f);
  collection->btnSetting =
      RoundButton("btnSetting", card, {{1, 1}, {1, 1}}, {-100, -100}, palette::kLilac, home::art::kIconSettings);

  // The visible area: a masked vertical scroll view over the grid.
  GameObject* view = kit::Rect("View", card, kit::kCentre, {0, 20}, kView)->Owner();
  kit::Panel("Well", view, kit::kFill, {0, 0}, {0, 0}, {0.99f, 0.93f, 0.90f, 1}, {0.98f, 0.90f, 0.88f, 1}, 44)
      ->RaycastTarget(false);
  view->AddComponent<platform::ui::Image>()->Tint({1, 1, 1, 0});  // catches drags between the entries
  view->AddComponent<platform::ui::RectMask>();
  auto* scroll = view->AddComponent<platform::ui::ScrollRect>();
  scroll->Horizontal(false);
  GameObject* panel = GameObject::Create("transPanel", view);
  auto* content = panel->AddComponent<platform::ui::RectTransform>();
  // Stretched across the view's width and pinned to its top edge. With the pivot at the top too, a
  // change of height extends the panel downwards and leaves the first row in place. The zero size
  // delta means full width and, for now, no height.
  content->Anchors({0, 1}, {1, 1});
  content->Pivot({0.5f, 1});
  content->SizeDelta({0, 0});
  auto* grid = panel->AddComponent<platform::ui::GridLayoutGroup>();
  grid->CellSize(kCell);
  grid->Spacing(kSpacing);
  // The same padding is used above the first row and below the last.
  grid->Padding({0, 0, kPaddingTop, kPaddingTop});
  grid->Constraint(platform::ui::GridConstraint::FixedColumnCount);
  // Shares its constant with CollectionAlignment, so the grid and the code that aligns it cannot
  // disagree on the number of columns.
  grid->ConstraintCount(Scrips::V2::CollectionAlignment::kColumns);
  scroll->Content(content);
  auto* alignment = panel->AddComponent<Scrips::V2::CollectionAlignment>();
  alignment->layoutButton = grid;
  alignment->rectLayout = content;
  // The view is the fixed window, while rectLayout is the panel that moves inside it; the two must
  // not be swapped.
  alignment->rectGroup = view->GetComponent<platform::ui::RectTransform>();
  alignment->scroll = scroll;
  collection->transPanel = panel;

  // A child of the view and not of transPanel, so the grid does not lay it out as a tile and it
  // does not scroll.
  platform::ui::Label* hint = kit::Text("EmptyHint", view, kit::kCentre, {0, 0}, {760, 500},
                                        "No cups yet!\nMake a drink and sip it all up to keep it here.", 56, kPlum);
  hint->Wrap(true);
  hint->RaycastTarget(false);
  // Placed on the card and not on the label it switches, so hiding the label does not touch the
  // component that has to show it again.
  auto* hinting = card->AddComponent<EmptyCollectionHint>();
  hinting->hint = hint->Owner();

  collection->btnQuit =
      kit::GlossyButton("btnQuit", card, kit::kBottom, {0, 110}, {440, 150}, palette::kPink, "Close", 60);
}

}  // namespace

// The paths come from PrefabManager::Path and the prefab ids, so they follow any change to how
// prefabs are named.
void RegisterCollection(platform::Engine& engine) {
  platform::Resources& resources = engine.GetResources();
  resources.Register(PrefabManager::Path("GroupButton", ToString(PrefabID::ButtonCollection)), BuildEntry);
  resources.Register(PrefabManager::Path("GroupPopup", ToString(PrefabID::PopupCollection)), BuildPopup);
}

}  // namespace content
