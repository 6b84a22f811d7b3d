// A drink pouring from a tap into a cup: a soft rush of filtered noise with
// a slow swell, and small bubbles rising in pitch. Loops seamlessly.
#include <cmath>
#include <memory>
#include <vector>

#include "content/audio/biquad.h"
#include "content/audio/clip_names.h"
#include "content/audio/noise.h"
#include "content/audio/synth_tools.h"
#include "content/audio/synthesised_clips.h"

namespace content {

using namespace synth;

platform::ClipRef SynthWaterPour(int rate) {
  const size_t loop = static_cast<size_t>(3.0f * rate);
  const size_t extra = static_cast<size_t>(0.3f * rate);
  std::vector<float> s(loop + extra);
  const float r = float(rate);

  Noise noise(7), swellNoise(8);
  Biquad rush = Biquad::BandPass(r, 1100, 0.6f);
  Biquad rumble = Biquad::LowPass(r, 450);
  Biquad hiss = Biquad::HighPass(r, 3500);
  Biquad smoothHiss = Biquad::LowPass(r, 7000);
  Biquad swell = Biquad::LowPass(r, 3);
  for (size_t i = 0; i < s.size(); ++i) {
    const float n = noise.Next();
    // Slowly wandering loudness: a stream is never perfectly steady.
    const float level = 0.8f + 6.0f * swell.Process(swellNoise.Next());
    s[i] = level * (0.9f * rush.Process(n) + 0.5f * rumble.Process(n) + 0.06f * smoothHiss.Process(hiss.Process(n)));
  }

  Noise bubbles(9);
  for (float start = 0.01f; start < float(s.size()) / r - 0.08f;) {
    const float f0 = bubbles.Range(500, 1600);
    const float duration = bubbles.Range(0.025f, 0.06f);
    const float level = bubbles.Range(0.05f, 0.2f);
    const size_t begin = static_cast<size_t>(start * r);
    float phase = 0;
    for (size_t i = 0; i < static_cast<size_t>(duration * 1.5f * r) && begin + i < s.size(); ++i) {
      const float t = float(i) / r;
      phase += kTwoPi * f0 * (1 + 0.6f * t / duration) / r;
      s[begin + i] += level * SoftAttack(t, 0.002f) * std::exp(-t / (duration * 0.4f)) * std::sin(phase);
    }
    start += bubbles.Range(0.01f, 0.06f);
  }

  MakeSeamlessLoop(s, 1, loop);
  Normalize(s, 0.35f);
  return std::make_shared<platform::AudioClip>(clips::kWaterPour, rate, 1, std::move(s));
}

}  // namespace content
