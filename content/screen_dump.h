#pragma once
// The dump's `screen` [w, h] and, on every UI object of `objects`, `bounds`,
// `rect` (the part visible on screen after its masks) and `pressable`; on
// every world picture the main camera draws, `rect` (its drawn rectangle on
// screen, cut to the screen's edges).
namespace platform::script {
class StateDump;
}

namespace content {
void AddScreenDump(platform::script::StateDump& dump);
}
