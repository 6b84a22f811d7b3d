#pragma once
// Keys by the names scripts and settings use for them: letters and digits
// as themselves ("S", "1"), F1..F12, and Left, Right, Up, Down, Space,
// Return, Escape, Tab, Backspace. Case does not matter.
#include <optional>
#include <string_view>

#include "platform/input/key.h"

namespace platform {

std::optional<Key> KeyFromName(std::string_view name);

}  // namespace platform
