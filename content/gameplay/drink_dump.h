#pragma once
// The scripts' state dump section `drink`: the fill check, the shake
// detector and the tilt handler's flags, the gravity, the stickers on the cup
// on screen and the topping pieces in the cup (null outside the
// drink-making screen).
namespace platform::script {
class StateDump;
}

namespace content {

void AddDrinkDumpSection(platform::script::StateDump& dump);

}  // namespace content
