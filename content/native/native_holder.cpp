/*
 * Turns the ad-unit setting into the object that holds the native tiles. The ids are filtered
 * first; then a root is built with a loader and a fixed number of tiles, and tile i takes id i.
 * Every tile gets its own InfoNative, but the loader receives only those that have an id.
 */
#include <string>
#include <vector>

#include "ads/add_native_control.h"
#include "ads/button_ads_native.h"
#include "ads/native_ads_loader.h"
#include "content/native/native_art.h"
#include "content/native/native_content.h"
#include "content/native/native_lab_scene.h"
#include "content/native/native_tile.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/render/sprite_registry.h"
#include "platform/sdk/sdk_services.h"
#include "platform/sdk/sdk_setting_keys.h"
#include "platform/settings/settings.h"

namespace content {

namespace {

// The slots' ad-unit ids, in order; whatever is not a usable id is skipped.
std::vector<std::string> NativeAdUnitIds(platform::Engine& engine) {
  platform::sdk::SdkServices::Of(engine);  // registers the SDK settings' defaults
  const char* key = platform::sdk::setting_keys::kNativeAdUnits;
  const nlohmann::json value = platform::Settings::Of(engine).GetValue(key);
  std::vector<std::string> ids;
  if (!value.is_array()) {
    platform::Log::Warn("native ads: setting '", key, "' is not a list of ad-unit ids; no native ads");
    return ids;
  }
  for (const nlohmann::json& entry : value) {
    if (!entry.is_string() || entry.get<std::string>().empty()) {
      platform::Log::Warn("native ads: setting '", key, "' has an entry that is not an ad-unit id: ", entry.dump());
      continue;
    }
    // Tested after the entry has passed as usable, so a bad one takes no tile: "a", "", "b", "c"
    // yields three ids, and only a further good id ends the loop.
    if (ids.size() == Scrips::V2::AddNativeControl::kTileCount) {
      platform::Log::Warn("native ads: setting '", key, "' names more ad units than there are tiles; the rest wait");
      break;
    }
    ids.push_back(entry.get<std::string>());
  }
  return ids;
}

}  // namespace

platform::GameObject* CreateNativeAdsHolder(platform::Engine& engine) {
  const std::vector<std::string> ids = NativeAdUnitIds(engine);
  // GameObject::Create takes no engine, so this scope has to be open before the first object is
  // made.
  platform::Engine::ConstructionScope scope(engine);
  platform::GameObject* root = platform::GameObject::Create("AddNativeControl");
  root->AddComponent<Scrips::V2::AddNativeControl>();
  auto* loader = root->AddComponent<NativeAdsLoader>();
  std::vector<InfoNative> slots;
  for (size_t i = 0; i < Scrips::V2::AddNativeControl::kTileCount; ++i) {
    NativeTile tile = BuildNativeTile("NativeTile" + std::to_string(i), root);
    tile.root->GetTransform().LocalScale({0, 0, 0});  // home: invisible until a grid borrows it
    InfoNative info;
    if (i < ids.size()) info.IdNative = ids[i];
    info.InfoNativeItem = tile.views;
    // Has to come before the push below, which moves info away.
    tile.root->AddComponent<Scrips::V2::ButtonAdsNative>()->InfoNative(info);
    // A tile without an ad unit keeps its card hidden for good.
    if (i < ids.size()) slots.push_back(std::move(info));
  }
  loader->InfoNatives(std::move(slots));
  return root;
}

void RegisterNativeAds(platform::Engine& engine) {
  // With no current sprite registry the pictures are skipped, while the holder and the lab are
  // still set up.
  if (platform::SpriteRegistry* sprites = platform::SpriteRegistry::Current()) RegisterNativeAdArt(*sprites);
  // Keeps a repeated call from building a second holder.
  if (!Scrips::V2::AddNativeControl::Instance()) CreateNativeAdsHolder(engine);
  RegisterNativeAdsLab(engine);
}

}  // namespace content
