#pragma once
// Frame time: scaled and real clocks, the time scale and the fixed step.
//
// Real time is whatever the frame loop feeds in: the wall clock in a window,
// a virtual clock (one target-rate frame per step) headless and in tests.
// Scaled time advances by real delta × time scale; a scale of 0 freezes it,
// and with it physics and every scaled wait.
#include <cstdint>

namespace platform {

class Time {
 public:
  // Scaled seconds of this frame; inside the fixed steps, the fixed step.
  float DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  double TimeSinceStart() const { return time_; }
  double RealTimeSinceStart() const { return realTime_; }
  float TimeScale() const { return timeScale_; }
  // Negative or not-a-number: 0.
  void TimeScale(float scale) { timeScale_ = scale >= 0 ? scale : 0; }
  float FixedDeltaTime() const { return fixedDeltaTime_; }
  // Ignored unless a positive, finite step of at most one second.
  void FixedDeltaTime(float step) { fixedDeltaTime_ = step > 0 && step <= 1 ? step : fixedDeltaTime_; }
  bool InFixedStep() const { return inFixedStep_; }
  int TargetFrameRate() const { return targetFrameRate_; }
  void TargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 60; }
  int64_t FrameCount() const { return frameCount_; }

  // Advances both clocks for a new frame; returns the number of fixed steps due.
  int BeginFrame(double realDelta);

 private:
  friend class Engine;
  bool inFixedStep_ = false;
  float deltaTime_ = 0, unscaledDeltaTime_ = 0;
  double time_ = 0, realTime_ = 0;
  float timeScale_ = 1;
  float fixedDeltaTime_ = 0.02f;
  int targetFrameRate_ = 60;
  int64_t frameCount_ = 0;
  double fixedAccumulator_ = 0;
};

}  // namespace platform
