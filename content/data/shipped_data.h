#pragma once
// The game's data files as shipped: the text of every file in data/ at the
// root of the project, built into the game when it is configured (and again
// whenever a file changes), so the desktop game, the tests and the browser
// build find the same data wherever they run.
#include <string_view>

namespace content::data {

// The text of data/`file` ("cups.json"); empty for a file that was not shipped.
std::string_view ShippedText(std::string_view file);

}  // namespace content::data
