// Drinking with the cup tipped: steady gulps over a quiet liquid bed.
// The gulps repeat exactly with the loop; only the bed is cross-faded.
#include <cmath>
#include <memory>
#include <vector>

#include "content/audio/biquad.h"
#include "content/audio/clip_names.h"
#include "content/audio/noise.h"
#include "content/audio/synth_tools.h"
#include "content/audio/synthesised_clips.h"

namespace content {
namespace {

using namespace synth;

// Adds one gulp at `start`, wrapping around the end of the loop.
void AddGulp(std::vector<float>& s, int rate, float start, float pitch, uint32_t seed) {
  const float r = float(rate);
  Noise noise(seed);
  Biquad glug = Biquad::BandPass(r, pitch * 4, 3.0f);
  const size_t begin = static_cast<size_t>(start * r);
  const size_t length = static_cast<size_t>(0.3f * r);
  float phase = 0;
  for (size_t i = 0; i < length; ++i) {
    const float t = float(i) / r;
    phase += kTwoPi * (pitch * (0.6f + 0.4f * std::exp(-t / 0.04f))) / r;
    const float thump = std::exp(-t / 0.07f) * std::sin(phase);
    const float wet = 1.5f * std::exp(-t / 0.03f) * glug.Process(noise.Next());
    s[(begin + i) % s.size()] += SoftAttack(t, 0.008f) * (thump + wet);
  }
}

}  // namespace

platform::ClipRef SynthDrinkLoop(int rate) {
  const float r = float(rate);
  const size_t loop = static_cast<size_t>(2.4f * r);
  const size_t extra = static_cast<size_t>(0.25f * r);

  std::vector<float> bed(loop + extra);
  Noise noise(31);
  Biquad low = Biquad::LowPass(r, 700);
  for (float& v : bed) v = 0.25f * low.Process(noise.Next());
  MakeSeamlessLoop(bed, 1, loop);

  std::vector<float> s(loop);
  static constexpr float kPitch[] = {150, 135, 160, 140};
  for (int g = 0; g < 4; ++g) AddGulp(s, rate, 0.6f * g + 0.05f, kPitch[g], 40 + g);
  for (size_t i = 0; i < loop; ++i) s[i] += bed[i];
  Normalize(s, 0.4f);
  return std::make_shared<platform::AudioClip>(clips::kDrinkLoop, rate, 1, std::move(s));
}

}  // namespace content
