// A soft UI tick: a short pitched pop with a faint body under it.
#include <cmath>
#include <memory>
#include <vector>

#include "content/audio/clip_names.h"
#include "content/audio/synth_tools.h"
#include "content/audio/synthesised_clips.h"

namespace content {

using namespace synth;

platform::ClipRef SynthClick(int rate) {
  const size_t frames = static_cast<size_t>(0.06f * rate);
  std::vector<float> s(frames);
  float phaseHigh = 0, phaseLow = 0;
  for (size_t i = 0; i < frames; ++i) {
    const float t = float(i) / rate;
    // The pitch falls a little during the pop, which makes it round rather than beepy.
    const float high = 1250 + 650 * std::exp(-t / 0.006f);
    phaseHigh += kTwoPi * high / rate;
    phaseLow += kTwoPi * 620 / rate;
    const float a = SoftAttack(t, 0.0015f);
    s[i] =
        a * (0.8f * std::exp(-t / 0.009f) * std::sin(phaseHigh) + 0.35f * std::exp(-t / 0.014f) * std::sin(phaseLow));
  }
  FadeEdges(s, 1, rate, 0, 0.01f);
  Normalize(s, 0.5f);
  return std::make_shared<platform::AudioClip>(clips::kClick, rate, 1, std::move(s));
}

}  // namespace content
