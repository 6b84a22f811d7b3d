/*
 * Queues calls against the real clock and runs each once its delay has passed and a newer frame
 * has begun.
 */
#include "platform/device/deferred_calls.h"

#include <algorithm>

#include "platform/core/time.h"

namespace platform {

void DeferredCalls::Post(double delaySeconds, std::function<void()> call) {
  if (!call) return;
  // Negative delays count as zero: a call posted at 5.0 s with 0.3 is due at 5.3.
  calls_.push_back({time_.RealTimeSinceStart() + std::max(0.0, delaySeconds), time_.FrameCount(), std::move(call)});
}

void DeferredCalls::Run() {
  const double now = time_.RealTimeSinceStart();
  const int64_t frame = time_.FrameCount();
  std::vector<std::function<void()>> due;
  std::erase_if(calls_, [&](Call& c) {
    // The small slack keeps rounding in the summed clock from holding a call back a frame.
    if (c.postedFrame >= frame || c.due > now + 1e-9) return false;
    due.push_back(std::move(c.call));
    return true;
  });
  // Run after the list is settled: a call may post more.
  for (auto& call : due) call();
}

}  // namespace platform
