#include "platform/core/time.h"

#include <algorithm>

namespace platform {

int Time::BeginFrame(double realDelta) {
  // A long stall (debugger, slow disk) must not turn into a burst of physics.
  constexpr double kMaxDelta = 0.25;
  constexpr int kMaxFixedSteps = 8;
  realDelta = realDelta >= 0 ? std::min(realDelta, kMaxDelta) : 0.0;  // NaN too
  ++frameCount_;
  unscaledDeltaTime_ = static_cast<float>(realDelta);
  realTime_ += realDelta;
  const double scaled = realDelta * timeScale_;
  deltaTime_ = static_cast<float>(scaled);
  time_ += scaled;
  fixedAccumulator_ += scaled;
  int steps = 0;
  while (fixedAccumulator_ + 1e-9 >= fixedDeltaTime_ && steps < kMaxFixedSteps) {
    fixedAccumulator_ -= fixedDeltaTime_;
    ++steps;
  }
  if (steps == kMaxFixedSteps) fixedAccumulator_ = std::min(fixedAccumulator_, double(fixedDeltaTime_));
  return steps;
}

}  // namespace platform
