/*
 * Polls the current ad services on waking and once per frame after that, and copies what it reads
 * into the scene's objects and labels. Presses travel the other way, straight to the services, so
 * a press shows its effect here at a later refresh. With no full-screen ad, the cover is switched
 * off and its labels keep their old text.
 */
#include "ads/ad_placeholder_view.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/sdk/sdk_services.h"
#include "platform/ui/label.h"

namespace {

void SetActive(const platform::Handle<platform::GameObject>& object, bool active) {
  if (platform::GameObject* o = object.Get(); o && o->ActiveSelf() != active) o->SetActive(active);
}

std::string TitleOf(const std::string& format) {
  if (format == "rewarded_video") return "Rewarded video";
  if (format == "app_open") return "Welcome back ad";
  return "Advertisement";
}

}  // namespace

void AdPlaceholderView::Awake() { Refresh(); }
void AdPlaceholderView::LateUpdate() { Refresh(); }

void AdPlaceholderView::Refresh() {
  platform::sdk::SdkServices& services = platform::sdk::SdkServices::Current();
  const auto ad = services.FullScreenAd();
  SetActive(fullScreen, ad.has_value());
  if (ad) {
    if (platform::ui::Label* l = title.Get()) l->Text(TitleOf(ad->format));
    // The seconds are rounded up, so 4.2 s left reads "Closes in 5" and the text stays above 0
    // while any time remains.
    if (platform::ui::Label* l = countdown.Get())
      l->Text(ad->closeAvailable ? std::string("You can close the ad now")
                                 : "Closes in " + std::to_string(static_cast<int>(std::ceil(ad->secondsLeft))));
    SetActive(closeControl, ad->closeAvailable);
  }
  SetActive(banner, services.Banner().visible);
}

void AdPlaceholderView::PressClose() { platform::sdk::SdkServices::Current().PressAdClose(); }
void AdPlaceholderView::PressAd() { platform::sdk::SdkServices::Current().PressAd(); }
void AdPlaceholderView::PressBanner() { platform::sdk::SdkServices::Current().PressBanner(); }
