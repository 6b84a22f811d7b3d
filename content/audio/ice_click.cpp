// Two ice cubes touching: bright inharmonic partials that ring out briefly.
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

// Adds into `s` instead of overwriting it, so clinks may overlap; `start` is in seconds and must
// not be negative, since it becomes an unsigned index.
void AddClink(std::vector<float>& s, int rate, float start, float pitch, float level, uint32_t seed) {
  static constexpr float kPartials[] = {1.0f, 1.66f, 2.5f, 3.15f};
  static constexpr float kLevels[] = {1.0f, 0.55f, 0.32f, 0.18f};
  // Higher partials die sooner: after 0.085 s the first is at 37% of its starting level, the last
  // at about 3%.
  static constexpr float kDecays[] = {0.085f, 0.06f, 0.04f, 0.025f};
  Noise noise(seed);
  Biquad tick = Biquad::BandPass(float(rate), 4200, 1.5f);
  const size_t begin = static_cast<size_t>(start * rate);
  const size_t length = static_cast<size_t>(0.28f * rate);
  // The second test cuts the tail of a clink that would run past the buffer.
  for (size_t i = 0; i < length && begin + i < s.size(); ++i) {
    const float t = float(i) / rate;
    float v = 0;
    for (int p = 0; p < 4; ++p)
      v += kLevels[p] * std::exp(-t / kDecays[p]) * std::sin(kTwoPi * pitch * kPartials[p] * t);
    v += 0.6f * std::exp(-t / 0.003f) * tick.Process(noise.Next());
    s[begin + i] += level * SoftAttack(t, 0.001f) * v;
  }
}

}  // namespace

platform::ClipRef SynthIceClick(int rate) {
  // Long enough for the later clink, which ends at 0.075 + 0.28 = 0.355 s.
  std::vector<float> s(static_cast<size_t>(0.36f * rate));
  AddClink(s, rate, 0.0f, 2350, 1.0f, 11);
  // Starts while the first clink's lowest partial still rings at about 41%, so the two blend.
  AddClink(s, rate, 0.075f, 2490, 0.55f, 12);
  FadeEdges(s, 1, rate, 0, 0.03f);
  Normalize(s, 0.45f);
  return std::make_shared<platform::AudioClip>(clips::kIceClick, rate, 1, std::move(s));
}

}  // namespace content
