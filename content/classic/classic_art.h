#pragma once
// The classic screen's pictures, registered by name: the backdrop, the
// counter, the taps, the icons, each glass (behind and in front of the
// liquid, and as a list icon) and each component. They are painted once per
// process, when the first classic screen or piece is built.
#include <string>

namespace platform {
class Engine;
}

namespace content::classic::art {

inline constexpr const char* kBackground = "classic/background";
inline constexpr const char* kCounter = "classic/counter";
inline constexpr const char* kTap = "classic/tap";
inline constexpr const char* kTapColour = "classic/tapColour";
inline constexpr const char* kIconLock = "classic/iconLock";
inline constexpr const char* kIconTimer = "classic/iconTimer";
inline constexpr const char* kIconBack = "classic/iconBack";
inline constexpr const char* kIconEye = "classic/iconEye";
inline constexpr const char* kIconCamera = "classic/iconCamera";
inline constexpr const char* kIconToppings = "classic/iconToppings";
inline constexpr const char* kIconGlass = "classic/iconGlass";

std::string GlassBack(const std::string& glass);
std::string GlassFront(const std::string& glass);
std::string GlassIcon(const std::string& glass);
std::string Component(const std::string& component);

// Paints (once) and registers the pictures unless the engine has them
// already. Needs the engine's sprite registry (a render system); without one
// it does nothing.
void EnsureClassicArt(platform::Engine& engine);

}  // namespace content::classic::art
