#pragma once
// The templates of the cup and tap panels, their item buttons, and one cup
// body per cup shape ("UIPrefabs/Cup/" + cup name), registered with the
// engine's resources.
namespace platform {
class Engine;
}

namespace content::gameplay {

void RegisterGameplayTemplates(platform::Engine& engine);

}  // namespace content::gameplay
