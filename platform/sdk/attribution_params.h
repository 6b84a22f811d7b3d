#pragma once
// String parameters of an attribution event or revenue report, in the order
// the game builds them.
#include <string>
#include <utility>
#include <vector>

namespace platform::sdk {

using AttributionParams = std::vector<std::pair<std::string, std::string>>;

}  // namespace platform::sdk
