/*
 * Owns the clips and the playback state: the current clip's name, its time and whether it runs.
 * Play resets that state, Advance moves it on, and both pose getters sample the clip looked up by
 * name.
 */
#include "platform/render/animation_player.h"

#include "platform/log/log.h"

namespace platform {

void AnimationPlayer::AddClip(AnimationClip clip) {
  for (AnimationClip& existing : clips_)
    if (existing.Name() == clip.Name()) {
      existing = std::move(clip);
      return;
    }
  clips_.push_back(std::move(clip));
}

const AnimationClip* AnimationPlayer::Find(const std::string& name) const {
  for (const AnimationClip& clip : clips_)
    if (clip.Name() == name) return &clip;
  return nullptr;
}

bool AnimationPlayer::Play(const std::string& name) {
  if (!Find(name)) {
    Log::Warn("animation: no clip named \"", name, "\"");
    return false;
  }
  current_ = name;
  time_ = 0;
  playing_ = true;
  return true;
}

AnimationPose AnimationPlayer::Advance(float dt) {
  if (!playing_) return {};
  const AnimationClip* clip = Find(current_);
  // Nothing to sample, so playback stops and the empty pose leaves the object alone.
  if (!clip) {
    playing_ = false;
    return {};
  }
  if (dt > 0) time_ += dt * speed_;
  // Pinning the time to the end lets CurrentPose go on returning the last pose after playback
  // stops. A Once clip of zero length ends on its first Advance.
  if (clip->Wrap() == AnimationWrap::Once && time_ >= clip->Length()) {
    time_ = clip->Length();
    playing_ = false;
  }
  return clip->Sample(time_);
}

AnimationPose AnimationPlayer::CurrentPose() const {
  const AnimationClip* clip = Find(current_);
  return clip ? clip->Sample(time_) : AnimationPose{};
}

}  // namespace platform
