#pragma once
// Drives every running routine once per frame. Owned by the Engine.
#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace platform {

class Time;

struct RoutineEntry {
  RoutineId id = 0;
  ObjectId owner;
  Routine::Handle root;
  Routine::Handle current;  // innermost routine, the one whose wait is checked
  bool stopped = false;
  bool running = false;
  int64_t waitFrame = 0;  // no wait ends in the frame it began
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();

  // `owner` is the component the routine belongs to, or a zero id for an
  // engine-wide routine that only ends or is stopped.
  RoutineId Start(ObjectId owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(ObjectId owner);
  // Resumes every routine whose wait is over. Called once per frame.
  void Tick();
  size_t Count() const;

  const Time& GetTime() const { return time_; }

 private:
  void Resume(RoutineEntry& entry);
  void Collect();

  const Time& time_;
  std::vector<std::unique_ptr<RoutineEntry>> entries_;
  RoutineId nextId_ = 1;
  bool ticking_ = false;
};

}  // namespace platform
