#pragma once
// Native ads as the game shows them: the persistent tile holder (the
// AddNativeControl object with its three tiles and the NativeAdsLoader that
// fills them), the pictures the simulated native ads name, a grid hook for
// option panels, and "NativeAdsLab", a test screen with item buttons, the
// tiles among them and the older MediationHelper.
//
// RegisterNativeAds needs the settings loaded and the SDK backends chosen
// (call it after InstallGameServices): the slots' ad-unit ids are the
// "sdk.mobileAds.nativeAdUnits" setting, one slot per id, at most three.
#include <string>
#include <vector>

namespace platform {
class Engine;
class GameObject;
namespace script {
class StateDump;
}
}  // namespace platform

namespace Scrips::V2 {
class GroupNativeAds;
}

namespace content {

inline constexpr const char* kNativeAdsLabScene = "NativeAdsLab";
// Where the tiles sit among an option panel's item buttons (1-based): never
// first, since a panel's tutorial hand points at its first child.
inline const std::vector<int> kPanelNativePlaces{3, 6, 8};

// The pictures, the holder (made now, surviving scene loads) and the lab scene.
void RegisterNativeAds(platform::Engine& engine);

// The holder alone: a root object that survives scene loads, carrying
// AddNativeControl and NativeAdsLoader, with the three tiles as its children.
platform::GameObject* CreateNativeAdsHolder(platform::Engine& engine);

// Puts a GroupNativeAds on a panel's grid node (the object with the
// GridLayoutGroup whose children are the item buttons), so the panel shows
// the tiles at `places` and centres its four columns. Call it from the
// panel's template recipe.
Scrips::V2::GroupNativeAds* AttachNativeAdsGroup(platform::GameObject* panelContent,
                                                 const std::vector<int>& places = kPanelNativePlaces);

// The "nativeAds" dump section: slots, tiles and where they are.
void AddNativeAdsDumpSections(platform::script::StateDump& dump);

}  // namespace content
