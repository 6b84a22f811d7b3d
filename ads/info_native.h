#pragma once
// One native-ad slot: its ad-unit id (a setting, also the slot's key), what
// has happened to it, the loaded ad and the views it is drawn into.
//
// A slot goes: requested -> loaded (NativeAdLoaded and LoadAds set) ->
// drawn (LoadAds cleared on the next frame, the tile shown).
#include <memory>
#include <string>

#include "ads/info_native_item.h"

namespace platform::sdk {
class NativeAd;
}

struct InfoNative {
  std::string IdNative;
  bool NativeAdLoaded = false;
  // A loaded ad waits to be drawn into the views.
  bool LoadAds = false;
  std::shared_ptr<platform::sdk::NativeAd> NativeAd;
  ::InfoNativeItem InfoNativeItem;
};
