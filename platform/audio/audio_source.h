#pragma once
// AudioSource: a component that plays one clip at a time, plus one-shots.
//
// Rules:
// - Play starts the clip from its beginning (a paused one too); UnPause
//   resumes where Pause left it. Stop ends the clip and every one-shot.
// - IsPlaying: the clip or a one-shot is sounding (paused sound is not).
// - PlayOneShot plays a clip beside the main one at volume × scale, at once
//   even on a paused source; Play does not restart it, it ends by itself.
// - Changing the clip stops the old one. Volume and Loop apply at once.
// - Deactivating or destroying the owner stops the sound. An inactive or
//   disabled source refuses to play (logged).
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/core/component.h"

namespace platform {

class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const ClipRef& Clip() const { return clip_; }
  void Clip(ClipRef clip);
  float Volume() const { return volume_; }
  void Volume(float volume);
  bool Loop() const { return loop_; }
  void Loop(bool loop);

  void Play();
  void Pause();
  void UnPause();
  void Stop();
  bool IsPlaying() const;
  void PlayOneShot(ClipRef clip, float volumeScale = 1);

  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  bool CanPlay(const char* what) const;

  ClipRef clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool paused_ = false;
  VoiceId voice_ = 0;
  std::vector<VoiceId> oneShots_;
};

}  // namespace platform
