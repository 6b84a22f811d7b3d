#pragma once
// The SDL audio device: float stereo at the mixer's rate, filled by the
// mixer on SDL's audio thread. Initialises only SDL's audio subsystem.
#include <cstdint>
#include <memory>

#include "platform/audio/audio_output.h"

namespace platform {

class Mixer;

class SdlAudioOutput final : public AudioOutput {
 public:
  // nullptr when no device opens (logged); the caller falls back to silence.
  static std::unique_ptr<SdlAudioOutput> Open(Mixer& mixer, int bufferFrames);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  int SampleRate() const override;
  bool IsSilent() const override { return false; }
  void SetPaused(bool paused) override;

 private:
  explicit SdlAudioOutput(Mixer& mixer) : mixer_(mixer) {}
  static void Callback(void* self, uint8_t* stream, int bytes);

  Mixer& mixer_;
  uint32_t device_ = 0;
};

}  // namespace platform
