#pragma once
// The celebration fireworks' templates: a rocket with a glittering trail and
// three explosion looks, under "UIPrefabs/Fireworks/".
#include <string>
#include <vector>

namespace platform {
class Resources;
}

namespace content {

inline constexpr const char* kRocketTemplate = "UIPrefabs/Fireworks/Rocket";
const std::vector<std::string>& ExplosionTemplates();
void RegisterFireworks(platform::Resources& resources);

}  // namespace content
