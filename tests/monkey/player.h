#pragma once
// One life of the random player: the game in this process on the run's data
// folder, played for the plan's steps and then quit, or killed in the
// plan's kill step. What it does:
//   1. sets the local clock, waits for the start-up and checks that no
//      picture is left that no record names;
//   2. replays the saved cups the plan names from the collection (and
//      checks that the collection lists every saved cup with its picture);
//   3. plays: random moves, steps of a drink, and now and then the way to a
//      new drink (the never-stuck check);
//   4. after every step, checks the promises: no script error, no frame
//      over the limit, no mobile ad before consent allowed it, every new
//      record a whole cup, no unnamed picture on the home screen.
// A broken promise is written to the journal and ends the life (exit 1),
// unless its kind is one of the plan's known ones.
#include <string>

#include "tests/monkey/life_plan.h"

namespace monkey {

int LiveOneLife(const LifePlan& plan);

}  // namespace monkey
