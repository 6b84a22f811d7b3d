#pragma once
// A float that changes over time through keyframes. Keys are kept sorted;
// before the first key the curve holds the first value, after the last key
// the last value.
#include <vector>

namespace platform {

enum class KeyInterpolation { Linear, Step, Smooth };

struct Keyframe {
  float time = 0;
  float value = 0;
  // How the curve goes from this key to the next one.
  KeyInterpolation interpolation = KeyInterpolation::Linear;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::vector<Keyframe> keys);

  void AddKey(Keyframe key);
  float Evaluate(float time) const;
  bool Empty() const { return keys_.empty(); }
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }
  const std::vector<Keyframe>& Keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace platform
