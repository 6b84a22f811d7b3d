#pragma once
// The careless player: one random move from what the screen and the device
// offer now. Presses, holds and drags on whatever a press reaches; tilts,
// shakes and waits; the app sent to the background and back; the network
// taken away and given back; the clock moved; a scene loaded; the consent
// form and the ads answered while they are up. The weights favour the
// screen's own controls; the device moves keep a small steady share.
#include "tests/monkey/play.h"

namespace monkey {

void RandomMove(Play& play);

// A pour-like lean of the phone (x to a side, the top edge towards the
// player), as a script `accel` line.
std::string TiltLine(Play& play);

}  // namespace monkey
