// One sip: a short airy slurp whose colour rises, then a soft gulp.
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

platform::ClipRef SynthDrinkSip(int rate) {
  const float r = float(rate);
  std::vector<float> s(static_cast<size_t>(0.8f * r));
  Noise noise(21);
  Biquad band = Biquad::BandPass(r, 600, 2.5f);
  Biquad soften = Biquad::LowPass(r, 3000);
  const float slurpEnd = 0.42f;
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = float(i) / r;
    // The fall's 0.15 s ramp starts at 0.32 s and so runs out here, at 0.47 s; the samples from
    // here to the gulp at 0.5 s stay zero.
    if (t >= slurpEnd + 0.05f) break;
    // Retuning keeps the filter's history, so the centre glides from 600 Hz through 1900 Hz at
    // 0.42 s without restarting the filter.
    band.RetuneBandPass(r, 600 + 1300 * (t / slurpEnd), 2.5f);
    // Rises, holds, falls away; the fast wobble is the liquid breaking up.
    const float shape = SoftAttack(t, 0.12f) * (1 - SoftAttack(t - slurpEnd + 0.1f, 0.15f));
    const float wobble = 0.75f + 0.25f * std::sin(kTwoPi * 27 * t);
    s[i] += 2.2f * shape * wobble * soften.Process(band.Process(noise.Next()));
  }
  const float gulpStart = 0.5f;
  float phase = 0;
  for (size_t i = static_cast<size_t>(gulpStart * r); i < s.size(); ++i) {
    const float t = float(i) / r - gulpStart;
    // The phase is summed step by step because the frequency drops from 190 Hz towards 110 Hz;
    // multiplying it by t would bend the pitch wrongly.
    phase += kTwoPi * (110 + 80 * std::exp(-t / 0.03f)) / r;
    s[i] += 0.7f * SoftAttack(t, 0.006f) * std::exp(-t / 0.06f) * std::sin(phase);
  }
  FadeEdges(s, 1, rate, 0.005f, 0.05f);
  Normalize(s, 0.4f);
  return std::make_shared<platform::AudioClip>(clips::kDrinkSip, rate, 1, std::move(s));
}

}  // namespace content
