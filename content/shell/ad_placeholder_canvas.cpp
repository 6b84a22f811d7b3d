// The simulated ads as the player sees them: a full-screen cover above
// everything with a countdown and a close control, and a banner strip along
// the bottom. AdPlaceholderView shows and hides them from the backend's state.
#include "ads/ad_placeholder_view.h"
#include "content/shell/services_parts.h"
#include "content/shell/services_widgets.h"
#include "content/ui_kit.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

using namespace platform;
namespace kit = content::ui_kit;
namespace palette = content::ui_kit::palette;

namespace content {
namespace {

// Above the popups and the loading overlay.
constexpr int kAdSortingOrder = 1000;

}  // namespace

void BuildAdPlaceholderCanvas(GameObject* parent) {
  GameObject* canvas = kit::Canvas("AdCanvas", kAdSortingOrder, parent);
  auto* view = canvas->AddComponent<AdPlaceholderView>();
  Handle<AdPlaceholderView> self(view);

  ui::Image* cover = kit::Panel("AdFullScreen", canvas, kit::kFill, {0, 0}, {0, 0}, {0.16f, 0.13f, 0.24f, 1},
                                {0.30f, 0.18f, 0.36f, 1}, 0);
  GameObject* screen = cover->Owner();
  // A tap anywhere on the ad is a click on it.
  screen->AddComponent<ui::Button>()->OnClick().AddPersistentListener([self] {
    if (AdPlaceholderView* v = self.Get()) v->PressAd();
  });
  ui::Label* title =
      kit::Text("AdTitle", screen, kit::kTop, {0, -240}, {1000, 140}, "Advertisement", 84, palette::kWhite, true);
  GameObject* card =
      kit::Panel("AdCard", screen, kit::kCentre, {0, 80}, {820, 820}, palette::kPeach, palette::kPink, 90)->Owner();
  card->GetComponent<ui::Image>()->RaycastTarget(false);
  services_widgets::DrinkPicture(card, {0, 110});
  kit::Text("AdPitch", card, kit::kBottom, {0, 190}, {760, 120}, "Your drink, your style!", 60, palette::kInk, true);
  kit::Text("AdNote", card, kit::kBottom, {0, 90}, {760, 80}, "placeholder ad", 44, {0.5f, 0.4f, 0.5f, 1});
  ui::Label* countdown =
      kit::Text("AdCountdown", screen, kit::kBottom, {0, 300}, {900, 110}, "", 64, palette::kWhite, true);
  ui::Button* close = services_widgets::Pill("btnAdClose", screen, {{1, 1}, {1, 1}}, {-110, -140}, {140, 140},
                                             {0.95f, 0.45f, 0.55f, 1}, "", 70);
  services_widgets::Cross(close->Owner(), 70, 16, palette::kWhite);
  close->OnClick().AddPersistentListener([self] {
    if (AdPlaceholderView* v = self.Get()) v->PressClose();
  });

  ui::Image* strip = kit::Panel("AdBanner", canvas, {{0, 0}, {1, 0}}, {0, kit::kBannerHeight / 2},
                                {0, kit::kBannerHeight}, {1, 0.98f, 0.92f, 1}, {0.98f, 0.90f, 0.80f, 1}, 0);
  strip->Owner()->GetComponent<ui::RectTransform>()->Pivot({0.5f, 0.5f});
  strip->Owner()->AddComponent<ui::Button>()->OnClick().AddPersistentListener([self] {
    if (AdPlaceholderView* v = self.Get()) v->PressBanner();
  });
  kit::Text("AdBannerText", strip->Owner(), kit::kFill, {0, 0}, {-80, 0}, "Banner ad \xC2\xB7 Fizzy Friends", 46,
            palette::kInk, true);

  screen->SetAsLastSibling();  // a full-screen ad covers the banner too
  view->fullScreen = screen;
  view->title = title;
  view->countdown = countdown;
  view->closeControl = close->Owner();
  view->banner = strip->Owner();
  screen->SetActive(false);
  strip->Owner()->SetActive(false);
}

}  // namespace content
