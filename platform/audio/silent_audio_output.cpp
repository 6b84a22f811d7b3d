#include "platform/audio/silent_audio_output.h"

#include <cmath>

#include "platform/audio/mixer.h"

namespace platform {

SilentAudioOutput::SilentAudioOutput(Mixer& mixer) : mixer_(mixer) {}

int SilentAudioOutput::SampleRate() const { return mixer_.OutputRate(); }

void SilentAudioOutput::Pump(double realSeconds) {
  if (realSeconds <= 0) return;
  // Count whole frames from the running total, so rounding never drifts.
  elapsed_ += realSeconds;
  const auto due = static_cast<int64_t>(std::llround(elapsed_ * mixer_.OutputRate()));
  if (due > framesDone_) mixer_.Skip(static_cast<size_t>(due - framesDone_));
  framesDone_ = due;
}

}  // namespace platform
