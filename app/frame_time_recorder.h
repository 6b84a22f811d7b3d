#pragma once
// Wall-clock time of every engine frame, from the first system's frame start
// to the last system's frame end, for the figures the autoplay game prints.
// Add it as the last system so its end comes after the drawing.
#include <chrono>
#include <vector>

#include "platform/core/system.h"

namespace app {

class FrameTimeRecorder final : public platform::System {
 public:
  struct Figures {
    size_t frames = 0;
    double medianMs = 0, p99Ms = 0, worstMs = 0, totalSeconds = 0;
  };

  void FrameBegin() override { start_ = std::chrono::steady_clock::now(); }
  void FrameEnd() override;
  Figures Summary() const;

 private:
  std::chrono::steady_clock::time_point start_{};
  std::vector<float> frameMs_;
};

}  // namespace app
