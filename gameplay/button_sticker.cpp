/*
 * Passes a press through the finish test, the lock and an interstitial, then hands the sticker to
 * StickerDecoration, which does the placing. The finish test comes first so that a late press
 * never starts the lock flow.
 */
#include "gameplay/button_sticker.h"

#include "ads/ads_control.h"
#include "analytics/attribution_helper.h"
#include "gameplay/game_play.h"
#include "gameplay/sticker_decoration.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Scrips::V2 {

void ButtonSticker::BtnSticker(platform::ui::Button* button) { btnSticker = button; }

void ButtonSticker::Icon(platform::ui::Image* image) { icon = image; }

void ButtonSticker::Start() {
  if (platform::ui::Button* button = btnSticker.Get()) button->OnClick().AddListener(*this, [this] { AddSticker(); });
  if (platform::ui::Image* image = icon.Get()) image->PreserveAspect(true);
}

void ButtonSticker::AddSticker() {
  if (GamePlay::Instance().IsFinished() || !PassLock()) return;
  AttributionHelper::LogEvent("af_inters_ad_eligible");
  // Captures the sticker pointer itself, not the button, so the callback works even if the button
  // is gone.
  AdsControl::Instance().ShowInterstitial([image = sticker] {
    // The stickers were recorded at Finish: one that comes later is not put on.
    if (!GamePlay::Instance().IsFinished()) StickerDecoration::Instance().AddSticker(image);
  });
}

}  // namespace Scrips::V2
