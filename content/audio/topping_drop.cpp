// A topping landing in the drink: a soft "plop" whose pitch drops as it
// sinks, with a muffled thump; three variants so repeats do not sound canned.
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

void AddPlop(std::vector<float>& s, int rate, float start, float pitch, float level, uint32_t seed) {
  Noise noise(seed);
  Biquad thump = Biquad::LowPass(float(rate), 380);
  const size_t begin = static_cast<size_t>(start * rate);
  float phase = 0;
  for (size_t i = begin; i < s.size(); ++i) {
    const float t = float(i - begin) / rate;
    const float f = pitch * (0.45f + 0.55f * std::exp(-t / 0.028f));
    phase += kTwoPi * f / rate;
    const float body = std::exp(-t / 0.055f) * std::sin(phase);
    const float dull = 1.8f * std::exp(-t / 0.018f) * thump.Process(noise.Next());
    s[i] += level * SoftAttack(t, 0.002f) * (body + dull);
  }
}

}  // namespace

platform::ClipRef SynthToppingDrop(int rate, int variant) {
  static constexpr float kPitch[] = {520, 610, 690};
  variant = variant < 0 ? 0 : variant % 3;
  std::vector<float> s(static_cast<size_t>(0.3f * rate));
  AddPlop(s, rate, 0, kPitch[variant], 1.0f, 100 + variant);
  // The last variant bounces once.
  if (variant == 2) AddPlop(s, rate, 0.085f, kPitch[variant] * 1.12f, 0.35f, 200);
  FadeEdges(s, 1, rate, 0, 0.04f);
  Normalize(s, 0.5f);
  return std::make_shared<platform::AudioClip>(clips::kToppingDrop[variant], rate, 1, std::move(s));
}

}  // namespace content
