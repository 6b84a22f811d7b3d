#pragma once
// Small helpers shared by the sound recipes: envelopes, fades, loops, levels.
#include <cstddef>
#include <vector>

namespace content::synth {

inline constexpr float kTwoPi = 6.28318530718f;

// 0 → 1 over `seconds` along a smooth S-curve (no corner, so no click).
float SoftAttack(float t, float seconds);
// Fades the first and last frames in and out (interleaved samples).
void FadeEdges(std::vector<float>& samples, int channels, int rate, float inSeconds, float outSeconds);
// `samples` holds loopFrames plus some extra frames rendered past the loop
// point; the extra is cross-faded (equal power) into the start and cut off,
// so the loop's end runs into its beginning without a seam. Equal-power
// suits noise; a linear fade suits material that repeats itself exactly.
void MakeSeamlessLoop(std::vector<float>& samples, int channels, size_t loopFrames, bool equalPower = true);
// Scales to the given peak (nothing for silence).
void Normalize(std::vector<float>& samples, float peak);
float MidiToHz(float note);

}  // namespace content::synth
