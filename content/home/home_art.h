#pragma once
// The home screen's painted pictures, registered by name with the sprite
// registry: the wallpapers, the sunburst behind the demo cup, the counter,
// the cream bank along the bottom, the demo cups, the logo's emblem, the
// button icons and the rating stars.
// Painted once per process; later engines get the same pictures again.
// Without a sprite registry (logic tests) nothing is painted.
#include <string>

namespace platform {
class Engine;
}

namespace content::home {

namespace art {
inline constexpr const char* kBackground = "home_background";
// The wallpapers the random background draws from; the first is kBackground.
inline std::string Wallpaper(int index) {
  return index == 0 ? kBackground : "home_background_" + std::to_string(index);
}
inline constexpr const char* kRays = "home_rays";
inline constexpr const char* kCounter = "home_counter";
inline constexpr const char* kCreamBank = "home_cream_bank";
inline constexpr const char* kEmblem = "home_emblem";
inline constexpr const char* kIconPlay = "home_icon_play";
inline constexpr const char* kIconSettings = "home_icon_settings";
inline constexpr const char* kIconCollection = "home_icon_collection";
inline constexpr const char* kIconNoInternet = "home_icon_no_internet";
inline constexpr const char* kStar = "home_star";
inline constexpr int kDemoCups = 4;
inline std::string DemoCup(int index) { return "home_demo_cup_" + std::to_string(index); }
}  // namespace art

void RegisterHomeArt(platform::Engine& engine);

}  // namespace content::home
