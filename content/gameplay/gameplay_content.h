#pragma once
// What the drink-making screen registers with the engine: its pictures, the
// templates of its panels, item buttons and cup bodies (and those of the
// toppings-to-drinking parts), and the scene "GamePlay" itself; plus the
// sections it adds to the scripts' state dump.
namespace platform {
class Engine;
namespace script {
class StateDump;
}
}  // namespace platform

namespace content {

void RegisterGamePlay(platform::Engine& engine);

// `gameplay`: the step flags, CountObjWater, isDonePress, the panels added
// so far and the tab states (null outside the drink-making screen);
// `record`: the current cup record in its stored JSON form.
void AddGameplayDumpSections(platform::script::StateDump& dump);

}  // namespace content
