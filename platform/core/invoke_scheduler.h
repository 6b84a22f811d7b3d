#pragma once
// Timed calls: a function run after a delay of scaled time, named so it can be
// cancelled. A call whose owner is gone is dropped silently.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace platform {

class Time;

class InvokeScheduler {
 public:
  explicit InvokeScheduler(const Time& time) : time_(time) {}
  void Add(ObjectId owner, const std::string& name, float delay, std::function<void()> fn);
  void Cancel(ObjectId owner, const std::string& name);
  void CancelAll(ObjectId owner);
  bool IsPending(ObjectId owner, const std::string& name) const;
  // Runs every call that is due, in the order they fall due.
  void Tick();

 private:
  struct Call {
    ObjectId owner;
    std::string name;
    double due = 0;
    uint64_t order = 0;
    std::function<void()> fn;
    bool cancelled = false;
  };
  const Time& time_;
  std::vector<Call> calls_;
  uint64_t nextOrder_ = 0;
};

}  // namespace platform
