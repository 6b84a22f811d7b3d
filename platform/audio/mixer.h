#pragma once
// Our mixer: plays clips as voices and sums them into float stereo.
//
// Rules:
// - Thread-safe: the audio device's thread calls Mix while the main thread
//   starts and stops voices; every call takes one short lock.
// - Volume changes, pauses and stops ramp over a few milliseconds, so they
//   never click. A stopped voice reads as inactive at once while it fades.
// - Clips at another rate are resampled (linear). The sum is scaled by the
//   master volume and clamped to [-1, 1].
// - Skip advances every voice without producing sound: the silent sink of a
//   headless run uses it so voices still end after their real length.
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform {

using VoiceId = uint64_t;  // 0: no voice

class Mixer {
 public:
  explicit Mixer(int outputRate);

  int OutputRate() const { return outputRate_; }

  // Starts the clip from its beginning; 0 when the clip is empty.
  VoiceId Play(ClipRef clip, float volume, bool loop);
  void Stop(VoiceId id);
  void StopAll();
  void SetPaused(VoiceId id, bool paused);
  void SetVolume(VoiceId id, float volume);
  void SetLoop(VoiceId id, bool loop);
  // Started, not stopped and not yet at its end (paused voices count).
  bool IsActive(VoiceId id) const;
  bool IsPaused(VoiceId id) const;
  // Voices still producing sound, fading ones included.
  size_t VoiceCount() const;

  void SetMasterVolume(float volume);
  float MasterVolume() const;

  // Writes `frames` interleaved stereo frames to `out`.
  void Mix(float* out, size_t frames);
  void Skip(size_t frames);

 private:
  struct Voice {
    VoiceId id;
    ClipRef clip;
    double position = 0;  // in clip frames
    double step = 1;      // clip frames per output frame
    float volume = 1;
    float gain = 1;  // ramps towards Target()
    bool loop = false;
    bool paused = false;
    bool stopping = false;
    bool finished = false;
    float Target() const { return paused || stopping ? 0.0f : volume; }
  };
  Voice* FindVoice(VoiceId id);
  const Voice* FindVoice(VoiceId id) const;
  // Advances one voice; adds its sound to `out` when given. Returns false once it is done.
  bool Render(Voice& v, float* out, size_t frames) const;

  const int outputRate_;
  const float rampPerFrame_;
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  VoiceId nextId_ = 1;
  float master_ = 1;
};

}  // namespace platform
