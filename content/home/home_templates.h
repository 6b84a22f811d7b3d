#pragma once
// The templates the home screen brings: the demo cup ("UIPrefabs/CupDemo")
// and the rate-the-game popup ("UIPrefabs/GroupPopup/StarsPopup").
namespace platform {
class Engine;
}

namespace content::home {

inline constexpr const char* kCupDemoPath = "UIPrefabs/CupDemo";
inline constexpr const char* kStarsPopupPath = "UIPrefabs/GroupPopup/StarsPopup";
// Seconds of game time each demo picture stays.
inline constexpr float kCupDemoDelay = 1.6f;

void RegisterCupDemoTemplate(platform::Engine& engine);
void RegisterStarsPopupTemplate(platform::Engine& engine);

}  // namespace content::home
