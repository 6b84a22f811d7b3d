#pragma once
// The classic level data as shipped: the text of content/classic/data_game.json,
// built into the game so that a fresh build finds it wherever it runs.
#include <string_view>

namespace content::classic {

std::string_view DataGameJsonText();

}  // namespace content::classic
