#pragma once
// Times the physics system's share of each fixed step: the engine runs the
// systems' FixedStep in the order they were added, so one marker added before
// the physics system and one after it bracket its steps exactly.
#include <chrono>

#include "platform/core/system.h"

namespace bench_support {

using Clock = std::chrono::steady_clock;

struct StepMarks {
  Clock::time_point started;
  double physicsSeconds = 0;
};

class StepStart final : public platform::System {
 public:
  explicit StepStart(StepMarks& m) : marks_(m) {}
  void FixedStep(float) override { marks_.started = Clock::now(); }

 private:
  StepMarks& marks_;
};

class StepEnd final : public platform::System {
 public:
  explicit StepEnd(StepMarks& m) : marks_(m) {}
  void FixedStep(float) override {
    marks_.physicsSeconds += std::chrono::duration<double>(Clock::now() - marks_.started).count();
  }

 private:
  StepMarks& marks_;
};

}  // namespace bench_support
