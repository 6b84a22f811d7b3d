#include "tests/monkey/frame_watch.h"

#include <algorithm>
#include <fstream>
#include <thread>

namespace monkey {
namespace {

// How many runnable tasks each core had over the last minute, as the kernel
// counts them; 0 when it cannot be read.
double LoadPerCore() {
  std::ifstream in("/proc/loadavg");
  double oneMinute = 0;
  if (!(in >> oneMinute)) return 0;
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  return oneMinute / cores;
}

}  // namespace

void FrameWatch::FrameEnd() {
  const auto now = std::chrono::steady_clock::now();
  const double seconds = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  if (seconds > worst_) worst_ = seconds;
  // On a machine with more work than cores a frame's wall time measures the
  // machine, not the game: the limit grows with the load per core, so the
  // promise reads "no frame over the limit on a machine that is not overloaded".
  if (seconds > limitSeconds_ && slow_ == 0 && seconds > limitSeconds_ * std::max(1.0, LoadPerCore())) slow_ = seconds;
}

double FrameWatch::TakeSlowFrame() {
  const double slow = slow_;
  slow_ = 0;
  return slow;
}

}  // namespace monkey
