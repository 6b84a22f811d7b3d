#include "tests/monkey/frame_watch.h"

namespace monkey {

void FrameWatch::FrameEnd() {
  const auto now = std::chrono::steady_clock::now();
  const double seconds = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  if (seconds > worst_) worst_ = seconds;
  if (seconds > limitSeconds_ && slow_ == 0) slow_ = seconds;
}

double FrameWatch::TakeSlowFrame() {
  const double slow = slow_;
  slow_ = 0;
  return slow;
}

}  // namespace monkey
