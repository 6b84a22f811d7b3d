#pragma once
// Plays one of a set of named clips at a time, advanced by the caller's
// clock. The Animation component drives one of these and applies the pose.
//
// Rules:
// - Play(name) starts the clip from its beginning, also when it is already
//   playing; an unknown name is logged and changes nothing.
// - A clip that plays once stops at its end and keeps its last pose.
#include <string>
#include <vector>

#include "platform/render/animation_clip.h"

namespace platform {

class AnimationPlayer {
 public:
  void AddClip(AnimationClip clip);  // replaces a clip of the same name
  bool HasClip(const std::string& name) const { return Find(name) != nullptr; }
  const AnimationClip* Find(const std::string& name) const;

  bool Play(const std::string& name);
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  bool IsPlaying(const std::string& name) const { return playing_ && current_ == name; }
  const std::string& CurrentClip() const { return current_; }
  float Time() const { return time_; }
  float Speed() const { return speed_; }
  void Speed(float speed) { speed_ = speed; }

  // Moves time on and returns the pose to apply (empty when nothing plays).
  AnimationPose Advance(float dt);
  AnimationPose CurrentPose() const;

 private:
  std::vector<AnimationClip> clips_;
  std::string current_;
  float time_ = 0;
  float speed_ = 1;
  bool playing_ = false;
};

}  // namespace platform
