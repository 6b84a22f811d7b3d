/*
 * Adds a section to the state dump that reports how the native ad slots and tiles stand when its
 * function runs. That function finds the control through its static instance and the loader on the
 * same object. The slot list comes from the loader, but the tile list comes from a walk over the
 * engine's root objects.
 */
#include "ads/add_native_control.h"
#include "ads/button_ads_native.h"
#include "ads/native_ads_loader.h"
#include "content/native/native_content.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/script/state_dump.h"

namespace content {

namespace {

using platform::script::Json;

Json Slots(const NativeAdsLoader& loader) {
  Json list = Json::array();
  for (const InfoNative& slot : loader.InfoNatives()) {
    // A slot whose card reference gives null is reported as not shown.
    const platform::GameObject* card = slot.InfoNativeItem.ObjNativeAds.Get();
    list.push_back({{"id", slot.IdNative},
                    {"loaded", slot.NativeAdLoaded},
                    {"waitingToDraw", slot.LoadAds},
                    {"shown", card && card->ActiveSelf()}});
  }
  return list;
}

// Searches from every root because a tile may sit under a panel's grid instead of its holder;
// "home" is true only for a direct child of the holder.
Json Tiles(const platform::GameObject* home) {
  Json list = Json::array();
  platform::Engine::Current().ForEachRoot([&](platform::GameObject& root) {
    for (auto* tile : root.GetComponentsInChildren<Scrips::V2::ButtonAdsNative>(true)) {
      const platform::GameObject* object = tile->Owner();
      const platform::GameObject* parent = object->Parent();
      list.push_back({{"name", object->Name()},
                      {"home", home && parent == home},
                      {"parent", parent ? parent->Name() : ""},
                      {"place", object->SiblingIndex()},
                      {"scale", object->GetTransform().LocalScale().x}});
    }
  });
  return list;
}

}  // namespace

void AddNativeAdsDumpSections(platform::script::StateDump& dump) {
  dump.AddSection("nativeAds", [] {
    Json out = Json::object();
    const Scrips::V2::AddNativeControl* control = Scrips::V2::AddNativeControl::Instance();
    const NativeAdsLoader* loader = control ? control->GetComponent<NativeAdsLoader>() : nullptr;
    // Without a control or loader each entry gets a plain default, so the section keeps the same
    // keys.
    out["isLoadedAll"] = loader && loader->isLoadedAll;
    out["retriesDue"] = loader ? loader->RetriesDue() : 0;
    out["waitingForStart"] = loader ? loader->WaitingForStart() : 0;
    out["slots"] = loader ? Slots(*loader) : Json::array();
    out["tiles"] = Tiles(control ? control->Owner() : nullptr);
    return out;
  });
}

}  // namespace content
