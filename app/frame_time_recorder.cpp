/*
 * Stores one wall-clock duration in milliseconds per finished frame and, on request, sorts a copy
 * to read off the percentiles.
 */
#include "app/frame_time_recorder.h"

#include <algorithm>
#include <numeric>

namespace app {

void FrameTimeRecorder::FrameEnd() {
  frameMs_.push_back(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start_).count());
}

FrameTimeRecorder::Figures FrameTimeRecorder::Summary() const {
  Figures f;
  f.frames = frameMs_.size();
  if (frameMs_.empty()) return f;
  std::vector<float> sorted = frameMs_;
  std::sort(sorted.begin(), sorted.end());
  // Rounds the index down: with 10 frames, 0.99 * 9 = 8.91 picks index 8, the second slowest.
  auto at = [&](double share) { return sorted[static_cast<size_t>(share * static_cast<double>(sorted.size() - 1))]; };
  f.medianMs = at(0.5);
  f.p99Ms = at(0.99);
  f.worstMs = sorted.back();
  f.totalSeconds = std::accumulate(sorted.begin(), sorted.end(), 0.0) / 1000.0;
  return f;
}

}  // namespace app
