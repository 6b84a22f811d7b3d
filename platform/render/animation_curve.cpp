/*
 * Keeps keys in time order and evaluates the curve by binary search for the two keys around a
 * time, then blending them. Both ways of adding keys preserve the order the search depends on.
 */
#include "platform/render/animation_curve.h"

#include <algorithm>

namespace platform {
namespace {
bool Earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), Earlier);
}

void AnimationCurve::AddKey(Keyframe key) {
  keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), key, Earlier), key);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The two returns above ensure that this is neither the first key nor the end, so both
  // neighbours exist.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time, 0, {}}, Earlier);
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  float t = (time - a.time) / span;
  // The earlier key decides the shape; Smooth turns t 0.25 into about 0.156.
  switch (a.interpolation) {
    case KeyInterpolation::Step: return a.value;
    case KeyInterpolation::Smooth: t = t * t * (3 - 2 * t); break;
    case KeyInterpolation::Linear: break;
  }
  return a.value + (b.value - a.value) * t;
}

}  // namespace platform
