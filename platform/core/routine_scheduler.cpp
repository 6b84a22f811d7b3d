#include "platform/core/routine_scheduler.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/time.h"

namespace platform {
namespace {

// Waits are often given as floats (0.1f is 0.10000000149 s); the slack keeps
// such a wait from slipping a frame. Ten microseconds is far below any frame.
constexpr double kTimeTolerance = 1e-5;

// The owner's own rules stop its routines at once; this catches whatever
// slipped past them (an owner freed without teardown, a state change made
// while a construction scope held the callbacks back).
bool OwnerCanRun(ObjectId owner) {
  if (!owner) return true;  // an engine-wide routine with no owner
  Object* object = Object::Resolve(owner);
  if (!object) return false;
  const auto* component = dynamic_cast<const Component*>(object);
  if (!component) return true;  // a plain Object owner: alive is enough
  const GameObject* o = component->Owner();
  return o && o->ActiveInHierarchy() && !component->IsDestroyPending();
}

// Relative waits become absolute in the frame they begin; each wait also
// remembers that frame, because no wait may end in the frame it began.
void BeginWait(WaitState& wait, const Time& time, int64_t& waitFrame) {
  waitFrame = time.FrameCount();
  if (wait.kind == WaitKind::ScaledSeconds) wait.until += time.TimeSinceStart();
  if (wait.kind == WaitKind::RealSeconds) wait.until += time.RealTimeSinceStart();
}

bool WaitOver(const WaitState& wait, const Time& time) {
  switch (wait.kind) {
    case WaitKind::None:
    case WaitKind::Frame: return true;
    case WaitKind::ScaledSeconds: return time.TimeSinceStart() >= wait.until - kTimeTolerance;
    case WaitKind::RealSeconds: return time.RealTimeSinceStart() >= wait.until - kTimeTolerance;
    case WaitKind::Until: return !wait.condition || wait.condition();
  }
  return true;
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_) {
    if (e->root) e->root.destroy();
  }
}

RoutineId RoutineScheduler::Start(ObjectId owner, Routine routine) {
  if (!routine.Valid()) return 0;
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextId_++;
  entry->owner = owner;
  entry->root = routine.Release();
  entry->current = entry->root;
  entry->root.promise().entry = entry.get();
  RoutineEntry& ref = *entry;
  entries_.push_back(std::move(entry));
  Resume(ref);
  // Read before Collect, which frees an entry that already ended.
  const RoutineId id = ref.stopped ? 0 : ref.id;
  if (!ticking_) Collect();
  return id;
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
  entry.running = true;
  entry.current.resume();
  entry.running = false;
  if (entry.root.done()) {
    entry.stopped = true;
    return;
  }
  BeginWait(entry.current.promise().wait, time_, entry.waitFrame);
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& e : entries_) {
    if (e->id == id) e->stopped = true;
  }
  if (!ticking_) Collect();
}

void RoutineScheduler::StopAll(ObjectId owner) {
  for (auto& e : entries_) {
    if (e->owner == owner) e->stopped = true;
  }
  if (!ticking_) Collect();
}

void RoutineScheduler::Tick() {
  ticking_ = true;
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineEntry& entry = *entries_[i];
    if (entry.stopped) continue;
    if (!OwnerCanRun(entry.owner)) {
      entry.stopped = true;
      continue;
    }
    if (entry.waitFrame >= time_.FrameCount()) continue;
    if (!WaitOver(entry.current.promise().wait, time_)) continue;
    if (entry.stopped) continue;  // a WaitUntil condition may stop its own routine
    Resume(entry);
  }
  ticking_ = false;
  Collect();
}

void RoutineScheduler::Collect() {
  auto dead = std::stable_partition(entries_.begin(), entries_.end(),
                                    [](const auto& e) { return !(e->stopped && !e->running); });
  for (auto it = dead; it != entries_.end(); ++it) {
    if ((*it)->root) (*it)->root.destroy();
  }
  entries_.erase(dead, entries_.end());
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

}  // namespace platform
