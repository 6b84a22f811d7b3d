/*
 * Keeps picture names in one place: fixed pictures are constants, while pictures that exist per
 * cup or per tap get their name from a prefix plus the cup's name or the tap's number. Code that
 * stores a picture and code that asks for it must both build the name here, since a name is
 * matched as plain text.
 */
#pragma once
// Names of the drink-making screen's painted pictures in the sprite registry.
#include <string>

namespace content::gameplay::art {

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
inline constexpr const char* kTabIcons[7] = {"icon_tab_cup",   "icon_tab_water", "icon_tab_candy", "icon_tab_pearl",
                                             "icon_tab_fruit", "icon_tab_ice",   "icon_tab_sticker"};

inline std::string GlassBack(const std::string& cup) { return "glass_back_" + cup; }
inline std::string GlassFront(const std::string& cup) { return "glass_front_" + cup; }
// Shares the "icon_" prefix with the fixed icons above, so a cup called "home" would clash with
// kIconHome; "CupMug" gives "icon_CupMug".
inline std::string CupIcon(const std::string& cup) { return "icon_" + cup; }
inline std::string TapIcon(int index) { return "icon_tap_" + std::to_string(index); }

// Pixels per world unit of the glass pictures.
inline constexpr float kGlassPixelsPerUnit = 100;

}  // namespace content::gameplay::art
