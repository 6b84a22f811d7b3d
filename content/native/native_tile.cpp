/*
 * Builds the node tree of one native ad tile and returns its root together with the views an ad is
 * written into. Root and card are separate nodes, so the card can be hidden while the root keeps
 * its place under its parent. The card's contents are anchored by shares of its size and scale
 * with it.
 */
#include "content/native/native_tile.h"

#include "content/ui_kit.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"

namespace content {

namespace {

namespace kit = ui_kit;
using platform::Color;
using platform::Vec2;

constexpr Color kCardTop{1.0f, 0.98f, 0.93f, 1};
constexpr Color kCardBottom{0.99f, 0.90f, 0.80f, 1};
constexpr Color kRim{0.98f, 0.78f, 0.45f, 1};
constexpr Color kBadge{0.99f, 0.76f, 0.24f, 1};
constexpr Color kAction{0.36f, 0.76f, 0.62f, 1};
constexpr Color kActionDark{0.25f, 0.62f, 0.50f, 1};

// A rectangle that takes a share of its parent, so the tile follows its cell.
platform::ui::RectTransform* Share(const std::string& name, platform::GameObject* parent, Vec2 min, Vec2 max) {
  return kit::Rect(name, parent, {min, max}, {0, 0}, {0, 0});
}

// Takes no raycasts, so a press on the picture goes on to the card behind it.
platform::ui::RawImage* Picture(const std::string& name, platform::GameObject* parent, Vec2 min, Vec2 max) {
  auto* image = Share(name, parent, min, max)->Owner()->AddComponent<platform::ui::RawImage>();
  image->RaycastTarget(false);
  return image;
}

platform::ui::Label* Caption(const std::string& name, platform::GameObject* parent, Vec2 min, Vec2 max, float size,
                             Color color, bool bold) {
  platform::ui::Label* label = kit::Text(name, parent, {min, max}, {0, 0}, {0, 0}, "", size, color, bold);
  label->Wrap(true);
  // Long ad text may shrink to 60% of its size: 20 to 12 for the body, 24 to 14.4 for the action.
  label->MinFontSize(size * 0.6f);
  return label;
}

}  // namespace

NativeTile BuildNativeTile(const std::string& name, platform::GameObject* parent) {
  NativeTile tile;
  tile.root = kit::Rect(name, parent, kit::kCentre, {0, 0}, {230, 230})->Owner();

  // The card: hidden until the ad is drawn, so an empty slot shows nothing.
  platform::ui::Image* rim =
      kit::Panel("objNativeAds", tile.root, kit::kFill, {0, 0}, {0, 0}, kRim, {0.96f, 0.62f, 0.42f, 1}, 44);
  platform::GameObject* card = rim->Owner();
  // The face is 10 smaller than the rim in both directions, so 5 of the rim shows on each side;
  // the corner radius drops by the same 5, from 44 to 39, which keeps the border even.
  kit::Panel("Face", card, kit::kFill, {0, 0}, {-10, -10}, kCardTop, kCardBottom, 39)->RaycastTarget(false);

  // Both pictures take equal shares of width and height, 0.46 and 0.13, so they are square only in
  // a square cell: about 106 and 30 units at 230.
  platform::ui::RawImage* icon = Picture("AdIcon", card, {0.27f, 0.43f}, {0.73f, 0.89f});
  platform::ui::RawImage* choices = Picture("AdChoice", card, {0.80f, 0.83f}, {0.93f, 0.96f});

  platform::ui::Image* badge = kit::Panel("AdBadge", card, {{0.07f, 0.84f}, {0.27f, 0.95f}}, {0, 0}, {0, 0}, kBadge,
                                          {0.95f, 0.62f, 0.18f, 1}, 10);
  badge->RaycastTarget(false);
  kit::Text("Caption", badge->Owner(), kit::kFill, {0, 0}, {0, 0}, "Ad", 19, kit::palette::kWhite, true);

  platform::ui::Label* body = Caption("BodyText", card, {0.08f, 0.23f}, {0.92f, 0.43f}, 20, kit::palette::kInk, false);

  platform::ui::Image* pill =
      kit::Panel("ActionPill", card, {{0.2f, 0.05f}, {0.8f, 0.21f}}, {0, 0}, {0, 0}, kAction, kActionDark, 17);
  pill->RaycastTarget(false);
  platform::ui::Label* action =
      Caption("AdCallToAction", pill->Owner(), {0, 0}, {1, 1}, 24, kit::palette::kWhite, true);

  // The badge has no entry here: its word is fixed, while these views are the parts an ad fills or
  // shows.
  tile.views.ObjNativeAds = card;
  tile.views.AdIcon = icon;
  tile.views.AdChoice = choices;
  tile.views.BodyText = body;
  tile.views.AdCallToAction = action;
  return tile;
}

}  // namespace content
