/*
 * Registers the builder of the rating popup under kStarsPopupPath. The builder fills the root it
 * is given with a dimming layer, a card, a row of star buttons and a "Later" button. The buttons
 * hold no logic: they pass the tap to the StarsPopup component on the root, which decides what
 * follows.
 */
#include "content/home/home_art.h"
#include "content/home/home_templates.h"
#include "content/ui_kit.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "shell/stars_popup.h"

namespace content::home {

namespace kit = content::ui_kit;
namespace palette = content::ui_kit::palette;
using platform::GameObject;

void RegisterStarsPopupTemplate(platform::Engine& engine) {
  engine.GetResources().Register(kStarsPopupPath, [](GameObject& root) {
    root.AddComponent<platform::ui::RectTransform>()->Stretch();
    root.AddComponent<platform::ui::Image>()->Tint({0.22f, 0.1f, 0.24f, 0.5f});
    auto* popup = root.AddComponent<StarsPopup>();
    // The listeners below keep this handle instead of the raw pointer, so a click that comes after
    // the popup is gone does nothing.
    platform::Handle<StarsPopup> self(popup);

    GameObject* card =
        kit::Panel("Card", &root, kit::kCentre, {0, 40}, {900, 820}, palette::kWhite, palette::kCream, 70)->Owner();
    kit::Panel("Ribbon", card, kit::kTop, {0, 0}, {760, 150}, palette::kPink, {0.93f, 0.45f, 0.62f, 1}, 75);
    kit::Text("Title", card, kit::kTop, {0, 0}, {700, 130}, "Enjoying Fizzmug?", 60, palette::kWhite, true);
    kit::Text("Message", card, kit::kTop, {0, -200}, {780, 160}, "Tap a star to tell us how much you love your drinks!",
              50, palette::kInk)
        ->Wrap(true);
    for (int i = 1; i <= StarsPopup::kStars; ++i) {
      // Star 1 is at -300, star 3 at 0 and star 5 at 300: the row is centred for five stars, so
      // another kStars needs a new start or step.
      const float x = -300.f + 150.f * (i - 1);
      auto* star = kit::Rect("btnStar" + std::to_string(i), card, kit::kCentre, {x, -10}, {140, 140})->Owner();
      auto* image = star->AddComponent<platform::ui::Image>();
      image->SpriteName(art::kStar);
      image->PreserveAspect(true);
      auto* button = star->AddComponent<platform::ui::Button>();
      button->TargetGraphic(image);
      kit::PressFeedback(button);
      // Captures i by value, so a button reports its own number, counted from 1.
      button->OnClick().AddPersistentListener([self, i] {
        if (StarsPopup* live = self.Get()) live->OnStarTapped(i);
      });
    }
    kit::GlossyButton("btnLater", card, kit::kBottom, {0, 140}, {460, 150}, palette::kSky, "Later", 60)
        ->OnClick()
        .AddPersistentListener([self] {
          if (StarsPopup* live = self.Get()) live->Btn_Close_Click();
        });
  });
}

}  // namespace content::home
