#pragma once
// A named animation: keyframed float tracks for the properties a 2-D object
// animates (local position x/y, scale, rotation, alpha), and how it wraps.
//
// Sampling gives a pose: only the properties the clip has tracks for are
// set; the others are left alone on the object.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/animation_curve.h"

namespace platform {

enum class AnimatedProperty { PositionX, PositionY, Scale, ScaleX, ScaleY, Rotation, Alpha };
inline constexpr size_t kAnimatedPropertyCount = 7;

enum class AnimationWrap {
  Once,      // plays to the end, holds the last pose, then stops
  Loop,      // starts over at the end
  PingPong,  // runs back and forth
};

struct AnimationPose {
  std::array<std::optional<float>, kAnimatedPropertyCount> values{};
  std::optional<float> Get(AnimatedProperty p) const { return values[static_cast<size_t>(p)]; }
  void Set(AnimatedProperty p, float v) { values[static_cast<size_t>(p)] = v; }
};

struct AnimationTrack {
  AnimatedProperty property = AnimatedProperty::PositionX;
  AnimationCurve curve;
};

class AnimationClip {
 public:
  AnimationClip() = default;
  AnimationClip(std::string name, AnimationWrap wrap = AnimationWrap::Once) : name_(std::move(name)), wrap_(wrap) {}

  AnimationClip& Track(AnimatedProperty property, AnimationCurve curve);
  AnimationClip& Track(AnimatedProperty property, std::vector<Keyframe> keys) {
    return Track(property, AnimationCurve(std::move(keys)));
  }

  const std::string& Name() const { return name_; }
  AnimationWrap Wrap() const { return wrap_; }
  void Wrap(AnimationWrap wrap) { wrap_ = wrap; }
  // The last key time of any track, unless set longer or shorter.
  float Length() const;
  void Length(float seconds) { length_ = seconds; }

  // The pose at `time` seconds since the clip started, after wrapping.
  AnimationPose Sample(float time) const;
  // Where `time` lands in the clip after wrapping.
  float WrapTime(float time) const;

  const std::vector<AnimationTrack>& Tracks() const { return tracks_; }

 private:
  std::string name_;
  AnimationWrap wrap_ = AnimationWrap::Once;
  std::optional<float> length_;
  std::vector<AnimationTrack> tracks_;
};

}  // namespace platform
