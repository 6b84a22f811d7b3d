#pragma once
// Plays keyframe clips on its object, by name: local position x/y, scale,
// rotation, and alpha (handed to the object's drawables, or to a hook set
// by UI controls). Advanced in Update on the scaled clock.
//
// Rules:
// - With a default clip and playAutomatically, it starts when the object
//   first becomes active.
// - Play(name) restarts the clip; an unknown name logs and returns false.
#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/render/animation_player.h"

namespace platform {

class Animation : public Component {
 public:
  Animation() = default;
  explicit Animation(std::string defaultClip, bool playAutomatically = true)
      : defaultClip_(std::move(defaultClip)), playAutomatically_(playAutomatically) {}

  void AddClip(AnimationClip clip) { player_.AddClip(std::move(clip)); }
  bool Play(const std::string& name);
  bool Play() { return Play(defaultClip_); }
  void Stop() { player_.Stop(); }
  bool IsPlaying() const { return player_.IsPlaying(); }
  bool IsPlaying(const std::string& name) const { return player_.IsPlaying(name); }
  const AnimationPlayer& Player() const { return player_; }

  // Who takes the alpha track; unset: every Drawable on this object.
  void OnAlpha(std::function<void(float)> apply) { alphaHook_ = std::move(apply); }
  bool UseUnscaledTime() const { return unscaledTime_; }
  void UseUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

  void Awake() override;
  void Update() override;

 private:
  void Apply(const AnimationPose& pose);

  AnimationPlayer player_;
  std::string defaultClip_;
  bool playAutomatically_ = true;
  bool unscaledTime_ = false;
  std::function<void(float)> alphaHook_;
};

}  // namespace platform
