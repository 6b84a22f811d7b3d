/*
 * Copies the content of a loaded ad into the views first and then registers the objects behind
 * those views with the ad. Each picture falls back from sent pixels to a named sprite to an empty
 * image, and each missing view is skipped on its own, so a partly filled slot is still drawn.
 */
#include "ads/native_ad_drawing.h"

#include <cstddef>
#include <memory>

#include "ads/info_native.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/render/sprite_registry.h"
#include "platform/render/texture.h"
#include "platform/sdk/mobile_ads_sdk.h"
#include "platform/ui/label.h"
#include "platform/ui/raw_image.h"

namespace {

using platform::sdk::NativeAdImage;

// Pixels the network sent win; otherwise the picture is a sprite the game
// knows by name. Neither: the image is left empty.
void ShowPicture(platform::ui::RawImage* view, const NativeAdImage& picture, const std::string& slotId) {
  if (!view) return;
  // Four bytes per pixel: 64x32 needs 64 * 32 * 4 = 8192 bytes. A negative side counts as 0, since
  // casting it to size_t would give a huge number.
  const size_t expected = static_cast<size_t>(picture.width > 0 ? picture.width : 0) *
                          static_cast<size_t>(picture.height > 0 ? picture.height : 0) * 4;
  if (!picture.rgba.empty()) {
    if (expected != 0 && picture.rgba.size() == expected) {
      view->SetTexture(platform::Texture::FromRgba(picture.width, picture.height, picture.rgba));
      // The view may still have the part rectangle of an earlier sprite, so it is set back to the
      // whole texture.
      view->UvRect({0, 0, 1, 1});
      return;
    }
    platform::Log::Warn("native ads: ", slotId, " sent a ", picture.width, "x", picture.height, " picture with ",
                        picture.rgba.size(), " bytes; trying the sprite '", picture.name, "'");
  }
  const platform::SpriteRegistry* sprites = platform::SpriteRegistry::Current();
  std::shared_ptr<const platform::Sprite> sprite = sprites ? sprites->Find(picture.name) : nullptr;
  if (!sprite) {
    platform::Log::Warn("native ads: ", slotId, " has no picture for '", picture.name, "'");
    view->SetTexture(nullptr);
    return;
  }
  view->SetTexture(sprite->texture);
  // A sprite can be one part of a larger texture, so its rectangle has to be set along with the
  // texture.
  view->UvRect(sprite->Uv());
}

// A missing view gives an empty handle, so the registration call is still made and the ad decides
// whether to accept it.
template <class View>
platform::Handle<platform::GameObject> ObjectOf(const platform::Handle<View>& view) {
  View* v = view.Get();
  return v ? platform::Handle<platform::GameObject>(v->Owner()) : platform::Handle<platform::GameObject>();
}

void Registered(bool accepted, const char* asset, const std::string& slotId) {
  if (!accepted) platform::Log::Info("native ads: ", slotId, " refused the ", asset, " object");
}

}  // namespace

void DrawNativeAd(InfoNative& info) {
  // Cleared before the check for an ad: callers draw while this flag is set, and would otherwise
  // repeat the warning or the registrations every frame.
  info.LoadAds = false;
  platform::sdk::NativeAd* ad = info.NativeAd.get();
  if (!ad) {
    platform::Log::Warn("native ads: ", info.IdNative, " was marked loaded without an ad");
    return;
  }
  const InfoNativeItem& views = info.InfoNativeItem;
  ShowPicture(views.AdIcon.Get(), ad->GetIconTexture(), info.IdNative);
  ShowPicture(views.AdChoice.Get(), ad->GetAdChoicesLogoTexture(), info.IdNative);
  if (platform::ui::Label* body = views.BodyText.Get()) body->Text(ad->GetBodyText());
  if (platform::ui::Label* action = views.AdCallToAction.Get()) action->Text(ad->GetCallToActionText());

  Registered(ad->RegisterIconImageGameObject(ObjectOf(views.AdIcon)), "icon", info.IdNative);
  Registered(ad->RegisterAdChoicesLogoGameObject(ObjectOf(views.AdChoice)), "AdChoices", info.IdNative);
  Registered(ad->RegisterAdvertiserTextGameObject(ObjectOf(views.BodyText)), "advertiser text", info.IdNative);
  Registered(ad->RegisterCallToActionGameObject(ObjectOf(views.AdCallToAction)), "call-to-action", info.IdNative);
}
