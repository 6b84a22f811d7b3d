#pragma once
// The sink of headless runs and tests: no device and no SDL. It advances the
// mixer by the frame loop's real time, so a clip plays (and IsPlaying holds)
// for exactly its length on the engine's clock, virtual or not.
#include <cstdint>

#include "platform/audio/audio_output.h"

namespace platform {

class Mixer;

class SilentAudioOutput final : public AudioOutput {
 public:
  explicit SilentAudioOutput(Mixer& mixer);
  int SampleRate() const override;
  bool IsSilent() const override { return true; }
  void Pump(double realSeconds) override;

 private:
  Mixer& mixer_;
  double elapsed_ = 0;
  int64_t framesDone_ = 0;
};

}  // namespace platform
