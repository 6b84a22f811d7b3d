#include "platform/core/invoke_scheduler.h"

#include <algorithm>

#include "platform/core/time.h"

namespace platform {
namespace {

// Delays arrive as floats (0.1f is 0.10000000149 s): without some slack a
// call of 0.1 s would wait for the seventh frame at 60 fps instead of the
// sixth. Ten microseconds is far below any frame.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

void InvokeScheduler::Add(ObjectId owner, const std::string& name, float delay, std::function<void()> fn) {
  calls_.push_back({owner, name, time_.TimeSinceStart() + std::max(0.f, delay), nextOrder_++, std::move(fn)});
}

void InvokeScheduler::Cancel(ObjectId owner, const std::string& name) {
  for (auto& c : calls_)
    if (c.owner == owner && c.name == name) c.cancelled = true;
}

void InvokeScheduler::CancelAll(ObjectId owner) {
  for (auto& c : calls_)
    if (c.owner == owner) c.cancelled = true;
}

bool InvokeScheduler::IsPending(ObjectId owner, const std::string& name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return !c.cancelled && c.owner == owner && c.name == name; });
}

void InvokeScheduler::Tick() {
  const double now = time_.TimeSinceStart();
  std::vector<std::pair<double, uint64_t>> due;
  for (const auto& c : calls_)
    if (!c.cancelled && c.due <= now + kTimeTolerance) due.emplace_back(c.due, c.order);
  std::sort(due.begin(), due.end());
  // A call may cancel or add others; look each one up again before running it.
  for (const auto& entry : due) {
    const uint64_t order = entry.second;  // a named copy: clang 14 cannot capture a structured binding
    auto it = std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.order == order; });
    if (it == calls_.end() || it->cancelled) continue;
    it->cancelled = true;
    std::function<void()> fn = std::move(it->fn);
    if (Object::Resolve(it->owner)) fn();
  }
  std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace platform
