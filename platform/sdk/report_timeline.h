#pragma once
// Deliveries that a simulated SDK has promised for later: "this ad loads in
// 2 s", "the form answers itself in 3 s". Measured in the engine's real time,
// so they run on the virtual clock headless and ignore the time scale (a
// consent form must answer while the game is frozen behind it).
//
// Rules:
// - An entry scheduled with delay d at real time t runs at the first Pump
//   whose real time is at least t + d; delay 0 means the next Pump, never
//   the current one, so a report never arrives inside the call that caused it.
// - Due entries run in due order, ties in scheduling order. An entry scheduled
//   while Pump runs waits for a later Pump even when it is already due.
// - Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {
class Time;
}

namespace platform::sdk {

class ReportTimeline {
 public:
  using EntryId = uint64_t;

  explicit ReportTimeline(const Time& time) : time_(time) {}

  EntryId After(double seconds, std::function<void()> fn);
  bool Cancel(EntryId id);
  void CancelAll();
  bool IsPending(EntryId id) const;
  // Real seconds until the entry is due (0 when due or unknown).
  double SecondsLeft(EntryId id) const;
  size_t Pending() const { return entries_.size(); }
  double Now() const;

  void Pump();

 private:
  struct Entry {
    EntryId id;
    double due;
    std::function<void()> fn;
  };
  const Time& time_;
  std::vector<Entry> entries_;
  EntryId lastId_ = 0;
  bool pumping_ = false;
};

}  // namespace platform::sdk
