#pragma once
// The game's sounds, made from code at start-up at the given sample rate.
// Every recipe is deterministic; one-shots start and end at silence, loops
// run seamlessly into themselves.
#include "platform/audio/audio_clip.h"

namespace content {

platform::ClipRef SynthWaterPour(int rate);  // loop, about 3 s
platform::ClipRef SynthClick(int rate);
platform::ClipRef SynthIceClick(int rate);
platform::ClipRef SynthToppingDrop(int rate, int variant);  // variant 0..2
platform::ClipRef SynthMusicLoop(int rate);                 // loop, 16 s, stereo
platform::ClipRef SynthDrinkSip(int rate);
platform::ClipRef SynthDrinkLoop(int rate);  // loop, 2.4 s

}  // namespace content
