#pragma once
// Calls that must run on the main thread on a later frame, after a delay of
// real time: the answers of the device layers (permissions, camera access)
// arrive this way, like the asynchronous answers of a phone. A call never
// runs in the frame that posted it, even with no delay.
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

class Time;

class DeferredCalls {
 public:
  explicit DeferredCalls(const Time& time) : time_(time) {}

  void Post(double delaySeconds, std::function<void()> call);
  // Runs what is due, in the order posted; the owner calls it once a frame.
  void Run();
  size_t Pending() const { return calls_.size(); }

 private:
  struct Call {
    double due;
    int64_t postedFrame;
    std::function<void()> call;
  };
  const Time& time_;
  std::vector<Call> calls_;
};

}  // namespace platform
