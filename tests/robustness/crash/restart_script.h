#pragma once
// The script a restarted game plays: home as the player left it, the
// collection checked against what the store held when the game was killed,
// one more cup made, and the collection checked again with it.
#include <string>

#include "tests/support/saved_state.h"

namespace robustness {

// `scripts` is the folder of the fixed parts (to_home.txt, one_more_cup.txt).
std::string RestartScript(const std::string& scripts, const SavedState& atKill);

}  // namespace robustness
