#pragma once
// A shake of the phone as the accelerometer sees it: for a short time the
// reading swings back and forth by several g around the resting value, so
// both a magnitude threshold and a frame-to-frame change detector fire.
#include "platform/core/math_types.h"

namespace platform {

struct ShakeConfig {
  float peakG = 3.5f;
  float seconds = 0.6f;
  float frequencyHz = 6;
};

class ShakeBurst {
 public:
  explicit ShakeBurst(ShakeConfig config = {}) : config_(config) {}

  void Start(double now) { start_ = now; }
  bool Active(double now) const { return start_ >= 0 && now >= start_ && now < start_ + config_.seconds; }
  // What the shake adds to the resting reading at `now`; zero outside the burst.
  Vec3 Offset(double now) const;

 private:
  ShakeConfig config_;
  double start_ = -1;
};

}  // namespace platform
