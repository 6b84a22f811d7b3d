#pragma once
// The drink-making screen's painted pictures: their names in the sprite
// registry, and the registration that paints them (once per process; later
// engines get the same pictures again). Two sets, each kept in the data
// folder on its own: the screen's (background, counter, glasses, tap pile,
// icons, badges) and the decoration's (every topping, piece and icon, every
// sticker, the praise graphics, the end popup's star and the tilt
// indicator's phone).
#include <string>

namespace platform {
class Engine;
}

namespace content::gameplay {

// Adds the engine's sprite registry when it has none.
void RegisterArt(platform::Engine& engine);

namespace art {

inline constexpr const char* kBackground = "gameplay_background";
inline constexpr const char* kCounter = "gameplay_counter";
inline constexpr const char* kTapPile = "gameplay_tap_pile";
inline constexpr const char* kGlossyDot = "gameplay_glossy_dot";
inline constexpr const char* kIconHome = "icon_home";
inline constexpr const char* kIconSettings = "icon_settings";
inline constexpr const char* kIconCheck = "icon_check";
inline constexpr const char* kIconTrash = "icon_trash";
inline constexpr const char* kIconDrink = "icon_drink";
inline constexpr const char* kIconPlay = "icon_play";
inline constexpr const char* kIconLock = "icon_lock";
inline constexpr const char* kTabIcons[7] = {"icon_tab_cup",   "icon_tab_water", "icon_tab_candy",  "icon_tab_pearl",
                                             "icon_tab_fruit", "icon_tab_ice",   "icon_tab_sticker"};

inline std::string GlassBack(const std::string& cup) { return "glass_back_" + cup; }
inline std::string GlassFront(const std::string& cup) { return "glass_front_" + cup; }
inline std::string CupIcon(const std::string& cup) { return "icon_" + cup; }
inline std::string TapIcon(int index) { return "icon_tap_" + std::to_string(index); }

inline constexpr const char* kPopupStar = "Drink_PopupStar";
inline constexpr const char* kPhone = "Drink_TiltPhone";

// Pixels per world unit of the glass pictures.
inline constexpr float kGlassPixelsPerUnit = 100;

}  // namespace art

}  // namespace content::gameplay
