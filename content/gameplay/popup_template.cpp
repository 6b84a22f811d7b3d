/*
 * Builds the end-of-drink popup from code and registers the builder under the popup's resource
 * path. The root holds a dim and a card; everything the player reads or presses sits on the card,
 * so its scale and fade carry all of it together. The builder also fills the popup component's
 * fields with the animation, the label, the button and the list of lines. Children are added from
 * back to front, as with the ribbon and the title over it.
 */
#include "content/gameplay/art.h"
#include "content/gameplay/catalogue.h"
#include "content/gameplay/templates.h"
#include "content/ui_kit.h"
#include "core/prefab_manager.h"
#include "gameplay/popup_end_game.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/render/animation.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace content::gameplay {

namespace {

namespace kit = ui_kit;
using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::Color;
using platform::KeyInterpolation;

// The drink-making screen's row of Home and Settings along the top edge.
constexpr float kTopBarHeight = 210;

// The card overshoots to 1.08, dips to 0.97 and settles at 1. It is fully opaque by 0.18, before
// the peak at 0.22.
AnimationClip OpenClip() {
  AnimationClip clip(Scrips::V2::PopupEndGame::kOpenClip);
  clip.Track(AnimatedProperty::Scale, {{0, 0.55f, KeyInterpolation::Smooth},
                                       {0.22f, 1.08f, KeyInterpolation::Smooth},
                                       {0.34f, 0.97f, KeyInterpolation::Smooth},
                                       {0.42f, 1}});
  clip.Track(AnimatedProperty::Alpha, {{0, 0}, {0.18f, 1}});
  return clip;
}

// Starts at scale 1 and alpha 1, where the opening clip ends, so the card does not jump. Alpha
// holds until the small swell peaks at 0.12, then both fall together.
AnimationClip CloseClip() {
  AnimationClip clip(Scrips::V2::PopupEndGame::kCloseClip);
  clip.Track(AnimatedProperty::Scale,
             {{0, 1, KeyInterpolation::Smooth}, {0.12f, 1.05f, KeyInterpolation::Smooth}, {0.45f, 0.6f}});
  clip.Track(AnimatedProperty::Alpha, {{0, 1}, {0.12f, 1}, {0.45f, 0}});
  return clip;
}

void Build(platform::GameObject& root) {
  root.AddComponent<platform::ui::RectTransform>()->Stretch();
  // The dim (which swallows presses) stops below the screen's top bar, so the
  // player can still leave with Home while the popup is open.
  auto* dim = kit::Rect("Dim", &root, kit::kFill, {0, -kTopBarHeight * 0.5f}, {0, -kTopBarHeight})
                  ->Owner()
                  ->AddComponent<platform::ui::Image>();
  // The dim is 210 shorter and its centre 105 lower, so its bottom edge stays on the screen's and
  // the whole gap opens at the top.
  dim->Tint({0.18f, 0.08f, 0.2f, 0.45f});
  auto* popup = root.AddComponent<Scrips::V2::PopupEndGame>();

  platform::ui::Image* card = kit::Panel("Card", &root, kit::kCentre, {0, 40}, {860, 920}, kit::palette::kCream,
                                         Color{1.0f, 0.88f, 0.84f, 1}, 70);
  platform::GameObject& cardObject = *card->Owner();
  auto* fade = cardObject.AddComponent<platform::ui::CanvasGroup>();
  auto* animation = cardObject.AddComponent<platform::Animation>();
  animation->AddClip(OpenClip());
  animation->AddClip(CloseClip());
  // The clips' alpha reaches the screen only through this callback. It holds a plain pointer,
  // which works because the group and the animation sit on the same card object.
  animation->OnAlpha([fade](float a) { fade->Alpha(a); });
  popup->_animPopup = animation;

  kit::Panel("Ribbon", &cardObject, kit::kTop, {0, -92}, {700, 140}, kit::palette::kPink, Color{1, 0.45f, 0.62f, 1}, 75)
      ->RaycastTarget(false);
  kit::Text("Title", &cardObject, kit::kTop, {0, -92}, {640, 120}, "All gone!", 72, kit::palette::kWhite, true)
      ->Outline({0.75f, 0.25f, 0.45f, 1}, 0.25f);
  // The three arrays are read by the same index; the middle star is larger and 30 higher than its
  // neighbours.
  const float starX[] = {-190, 0, 190}, starY[] = {-285, -255, -285}, starSize[] = {170, 220, 170};
  for (int i = 0; i < 3; ++i) {
    auto* star =
        kit::Rect("Star" + std::to_string(i), &cardObject, kit::kTop, {starX[i], starY[i]}, {starSize[i], starSize[i]})
            ->Owner()
            ->AddComponent<platform::ui::Image>();
    star->SpriteName(art::kPopupStar);
    star->PreserveAspect(true);
    star->RaycastTarget(false);
  }
  platform::ui::Label* text =
      kit::Text("_text", &cardObject, kit::kCentre, {0, 20}, {760, 170}, "", 96, kit::palette::kInk, true);
  text->MinFontSize(56);
  popup->_text = text;
  kit::Text("Hint", &cardObject, kit::kCentre, {0, -110}, {760, 80}, "Tap Again, then shake to refill!", 44,
            Color{0.45f, 0.36f, 0.48f, 1});
  popup->_btnAgain =
      kit::GlossyButton("_btnAgain", &cardObject, kit::kBottom, {0, 150}, {520, 170}, kit::palette::kMint, "Again", 76);
  // Both calls must return the same container, or the begin and end would not belong together.
  popup->_grText.assign(EndOfDrinkTexts().begin(), EndOfDrinkTexts().end());
}

}  // namespace

void RegisterEndOfDrinkPopup(platform::Resources& resources) {
  resources.Register(PrefabManager::Path("GroupPopup", ToString(PrefabID::PopupEndGame)), Build);
}

}  // namespace content::gameplay
