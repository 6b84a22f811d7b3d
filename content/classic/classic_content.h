#pragma once
// What the classic level mode registers with the engine: its pictures, the
// component templates and the scene "Classic"; the way in for a launch
// option; and its section of the scripts' state dump.
#include <string>

namespace platform {
class Engine;
namespace script {
class StateDump;
}
}  // namespace platform

namespace content {

void RegisterClassic(platform::Engine& engine);

// Writes the level to play ("LevelSelected") and whether it is a drink level
// ("IsDrinkType" 1, else 0); returns the scene to open. A level the data
// does not have is logged here and played as level 0 by the screen.
std::string ApplyClassicLaunch(platform::Engine& engine, int level, bool drink);

// `classic`: the level and its kind, the taps, the drops in the glass, the
// glass and its tint, the unlocks, the lists and badges, the timed locks,
// the win timer and the automatic pour (null outside the classic screen).
void AddClassicScriptHooks(platform::script::StateDump& dump);

}  // namespace content
