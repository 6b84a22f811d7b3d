#pragma once
// The scripts' state dump sections of the drink being drunk (each null
// outside the drink-making screen): `drink`, the fill check, the shake
// detector and the tilt handler's flags, the gravity, the stickers on the cup
// on screen and the topping pieces in the cup; `liquid` and `toppings`, the
// drops and pieces counted by where they are against the glass on screen
// (glass_contents.h).
namespace platform::script {
class StateDump;
}

namespace content {

void AddDrinkDumpSection(platform::script::StateDump& dump);

}  // namespace content
