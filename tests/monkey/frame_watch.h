#pragma once
// The wall-clock time of every frame the game runs, for the one promise that
// is about real time: no frame takes longer than a limit. It measures from
// the end of one frame to the end of the next; the player calls Mark() when
// it hands the game a step, so its own thinking between steps is not counted.
// On a machine with more runnable work than cores (other builds, parallel
// tests) the limit grows with the load per core.
#include <chrono>

#include "platform/core/system.h"

namespace monkey {

class FrameWatch final : public platform::System {
 public:
  explicit FrameWatch(double limitSeconds) : limitSeconds_(limitSeconds) {}

  void Mark() { last_ = std::chrono::steady_clock::now(); }
  void FrameEnd() override;

  double WorstSeconds() const { return worst_; }
  // The first frame over the limit since the last Take (0: none).
  double TakeSlowFrame();

 private:
  double limitSeconds_;
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
  double worst_ = 0;
  double slow_ = 0;
};

}  // namespace monkey
