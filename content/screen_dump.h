#pragma once
// The dump's `screen` [w, h] and, on every UI object of `objects`, `bounds`,
// `rect` (the part visible on screen after its masks) and `pressable`.
namespace platform::script {
class StateDump;
}

namespace content {
void AddScreenDump(platform::script::StateDump& dump);
}
