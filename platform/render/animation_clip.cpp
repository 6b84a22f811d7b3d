/*
 * Holds a clip's tracks, at most one per property when added through Track, and samples them all
 * at one wrapped time to build a pose. Sample relies on WrapTime, which in turn relies on Length.
 */
#include "platform/render/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace platform {

AnimationClip& AnimationClip::Track(AnimatedProperty property, AnimationCurve curve) {
  for (AnimationTrack& track : tracks_)
    if (track.property == property) {
      track.curve = std::move(curve);
      return *this;
    }
  tracks_.push_back({property, std::move(curve)});
  return *this;
}

float AnimationClip::Length() const {
  if (length_) return std::max(0.f, *length_);
  float length = 0;
  for (const AnimationTrack& track : tracks_) length = std::max(length, track.curve.EndTime());
  return length;
}

float AnimationClip::WrapTime(float time) const {
  const float length = Length();
  // A zero length must leave here, because fmod by zero below would give NaN.
  if (time <= 0 || length <= 0) return std::max(0.f, std::min(time, length));
  switch (wrap_) {
    case AnimationWrap::Once: return std::min(time, length);
    case AnimationWrap::Loop: return std::fmod(time, length);
    case AnimationWrap::PingPong: {
      const float phase = std::fmod(time, 2 * length);
      // With length 2, time 3 is past the turn and reads 2 * 2 - 3 = 1, on the way back.
      return phase <= length ? phase : 2 * length - phase;
    }
  }
  return time;
}

AnimationPose AnimationClip::Sample(float time) const {
  AnimationPose pose;
  const float t = WrapTime(time);
  // A track without keys is left unset, or its 0 would overwrite the object's value.
  for (const AnimationTrack& track : tracks_)
    if (!track.curve.Empty()) pose.Set(track.property, track.curve.Evaluate(t));
  return pose;
}

}  // namespace platform
