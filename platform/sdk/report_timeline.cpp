#include "platform/sdk/report_timeline.h"

#include <algorithm>

#include "platform/core/time.h"

namespace platform::sdk {
namespace {
// Sums of 1/60 s frames drift in the last bits; a delay of exactly 2 s must
// still fall on the 120th frame.
constexpr double kEpsilon = 1e-9;
}  // namespace

double ReportTimeline::Now() const { return time_.RealTimeSinceStart(); }

ReportTimeline::EntryId ReportTimeline::After(double seconds, std::function<void()> fn) {
  const EntryId id = ++lastId_;
  entries_.push_back({id, Now() + std::max(0.0, seconds), std::move(fn)});
  return id;
}

bool ReportTimeline::Cancel(EntryId id) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

void ReportTimeline::CancelAll() { entries_.clear(); }

bool ReportTimeline::IsPending(EntryId id) const {
  return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
}

double ReportTimeline::SecondsLeft(EntryId id) const {
  for (const auto& e : entries_)
    if (e.id == id) return std::max(0.0, e.due - Now());
  return 0;
}

void ReportTimeline::Pump() {
  if (pumping_) return;
  pumping_ = true;
  const EntryId limit = lastId_;
  const double now = Now();
  for (;;) {
    // The earliest due entry that existed when this Pump began.
    auto best = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->id > limit || it->due > now + kEpsilon) continue;
      if (best == entries_.end() || it->due < best->due || (it->due == best->due && it->id < best->id)) best = it;
    }
    if (best == entries_.end()) break;
    std::function<void()> fn = std::move(best->fn);
    entries_.erase(best);
    if (fn) fn();
  }
  pumping_ = false;
}

}  // namespace platform::sdk
