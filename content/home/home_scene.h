#pragma once
// "Home_halo": the scene the game launches into and comes back to. It holds
// the home screen, the launch's logo overlay with the consent step, the
// no-internet panel, and the objects that outlive it (the popup and
// loading-bar controller, the build switches, the reminders, the resume rule).
namespace platform {
class Engine;
}

namespace content::home {

inline constexpr const char* kHomeSceneName = "Home_halo";

void RegisterHomeScene(platform::Engine& engine);

}  // namespace content::home
