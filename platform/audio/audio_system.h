#pragma once
// Audio: the mixer, the output it plays into, and the clips by name.
//
// Rules:
// - AudioMode::Device opens SDL's audio device (audio subsystem only); when
//   that fails, or in AudioMode::Silent (--headless, tests), sound goes to a
//   silent sink that still runs clips for their real length on the engine's
//   clock, so IsPlaying reads the same either way.
// - Audio runs on real time: the time scale does not slow it. While the app
//   is in the background the device is paused and the silent clock stands.
// - Sources reach the mixer through AudioSystem::Find(); without an audio
//   system they do nothing.
// - Started() names the clips that sources started last (Play and
//   PlayOneShot, music included), oldest first, so tests and scripts can
//   hear a silent run.
// Settings (section "audio"): sample_rate, buffer_frames, master_volume.
#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "platform/audio/audio_clip_registry.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/mixer.h"
#include "platform/core/system.h"

namespace platform {

class Engine;

enum class AudioMode { Device, Silent };

class AudioSystem final : public System {
 public:
  AudioSystem(Engine& engine, AudioMode mode);
  ~AudioSystem() override;

  static AudioSystem* Find();

  Mixer& GetMixer() { return mixer_; }
  AudioClipRegistry& Clips() { return clips_; }
  const AudioClipRegistry& Clips() const { return clips_; }
  bool IsSilent() const { return output_->IsSilent(); }
  int SampleRate() const { return mixer_.OutputRate(); }

  static constexpr size_t kStartedKept = 50;
  const std::deque<std::string>& Started() const { return started_; }
  // Every clip started so far, not only those still named.
  size_t StartedCount() const { return startedCount_; }
  void NoteStarted(const std::string& clipName);

  void FrameBegin() override;

 private:
  Engine& engine_;
  AudioClipRegistry clips_;
  Mixer mixer_;  // before output_: the device thread uses it until output_ is gone
  std::unique_ptr<AudioOutput> output_;
  bool paused_ = false;
  std::deque<std::string> started_;
  size_t startedCount_ = 0;
};

}  // namespace platform
