#pragma once
// What the drink-making screen registers with the engine: its pictures
// (art.h), the templates of its panels, item buttons, cup bodies, topping
// pieces, popup and fireworks (templates.h), and the scene "GamePlay" itself
// (scene.h); plus the sections it adds to the scripts' state dump.
namespace platform {
class Engine;
namespace script {
class StateDump;
}
}  // namespace platform

namespace content::gameplay {

void RegisterGamePlay(platform::Engine& engine);

// Each null outside the drink-making screen:
// `gameplay`: the step flags, CountObjWater, isDonePress, the panels added
// so far and the tab states; `record`: the current cup record in its stored
// JSON form; `drink`: the fill check, the shake detector and the tilt
// handler's flags, the gravity, the stickers on the cup on screen and the
// topping pieces in the cup; `liquid` and `toppings`: the drops and pieces
// counted by where they are against the glass on screen (glass_contents.h).
void AddDumpSections(platform::script::StateDump& dump);

}  // namespace content::gameplay
