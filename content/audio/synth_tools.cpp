/*
 * Shapes and scales sample buffers in place, frame by frame where channels are interleaved, so
 * both sides get the same gain. SoftAttack is also the ramp for FadeEdges.
 */
#include "content/audio/synth_tools.h"

#include <algorithm>
#include <cmath>

namespace content::synth {

float SoftAttack(float t, float seconds) {
  // These two exits also cover a ramp of zero seconds, which becomes a plain step and never
  // reaches the division.
  if (t <= 0) return 0;
  if (t >= seconds) return 1;
  const float x = t / seconds;
  return x * x * (3 - 2 * x);  // smoothstep: as corner-free as a raised cosine, far cheaper
}

void FadeEdges(std::vector<float>& samples, int channels, int rate, float inSeconds, float outSeconds) {
  const size_t frames = samples.size() / channels;
  const auto fadeIn = std::min(frames, static_cast<size_t>(inSeconds * rate));
  const auto fadeOut = std::min(frames, static_cast<size_t>(outSeconds * rate));
  for (size_t f = 0; f < fadeIn; ++f)
    for (int c = 0; c < channels; ++c) samples[f * channels + c] *= SoftAttack(float(f), float(fadeIn));
  for (size_t f = 0; f < fadeOut; ++f)
    for (int c = 0; c < channels; ++c) samples[(frames - 1 - f) * channels + c] *= SoftAttack(float(f), float(fadeOut));
}

void MakeSeamlessLoop(std::vector<float>& samples, int channels, size_t loopFrames, bool equalPower) {
  const size_t frames = samples.size() / channels;
  if (frames <= loopFrames) return;
  // Capped at one loop length, so the fade never writes past the part that is kept.
  const size_t extra = std::min(frames - loopFrames, loopFrames);
  for (size_t f = 0; f < extra; ++f) {
    const float t = (float(f) + 0.5f) / float(extra);
    // Halfway, equal power gives both sides about 0.71, the linear fade 0.5.
    const float head = equalPower ? std::sin(t * kTwoPi * 0.25f) : t;
    const float tail = equalPower ? std::cos(t * kTwoPi * 0.25f) : 1 - t;
    for (int c = 0; c < channels; ++c)
      samples[f * channels + c] = samples[f * channels + c] * head + samples[(loopFrames + f) * channels + c] * tail;
  }
  samples.resize(loopFrames * channels);
}

void Normalize(std::vector<float>& samples, float peak) {
  float max = 0;
  for (float s : samples) max = std::max(max, std::abs(s));
  // Near silence the gain would explode.
  if (max < 1e-9f) return;
  const float k = peak / max;
  for (float& s : samples) s *= k;
}

// Twelve notes double the frequency: 69 gives 440 Hz, 81 gives 880 Hz.
float MidiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

}  // namespace content::synth
