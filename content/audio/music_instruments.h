#pragma once
// The instruments of the background music. Each adds one note to a loop;
// times are in seconds, notes are MIDI numbers, velocity is 0..1.
#include <cstdint>

#include "content/audio/stereo_loop.h"

namespace content::synth {

// Soft electric piano (two-operator FM, the bell fading as the note rings).
void AddPianoNote(StereoLoop& out, float start, float length, float note, float velocity, float pan);
// Warm sustained pad, slightly detuned left and right.
void AddPadNote(StereoLoop& out, float start, float length, float note, float velocity);
// Round plucked bass.
void AddBassNote(StereoLoop& out, float start, float length, float note, float velocity);
// Marimba-like mallet for the melody.
void AddMalletNote(StereoLoop& out, float start, float length, float note, float velocity, float pan);
void AddKick(StereoLoop& out, float start, float velocity);
void AddShaker(StereoLoop& out, float start, float velocity, uint32_t seed);
void AddRim(StereoLoop& out, float start, float velocity, uint32_t seed);

// A ping-pong echo of `dry` added into `out`, computed around the loop so
// the echoes of the end fall on the beginning.
void AddLoopedEcho(StereoLoop& out, StereoLoop& dry, float leftDelay, float rightDelay, float feedback, float mix);

}  // namespace content::synth
