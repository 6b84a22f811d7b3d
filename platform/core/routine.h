#pragma once
// Routines: C++20 coroutines that run across frames, owned by a component.
//
//   platform::Routine Blink(MyComp& self) {
//     co_await platform::WaitSeconds{0.5f};   // scaled time
//     co_await platform::NextFrame{};
//     co_await platform::WaitRealSeconds{1};  // ignores the time scale
//     co_await platform::WaitUntil{[&] { return self.ready; }};
//     co_await OtherRoutine();                // runs the child to its end first
//     std::optional<platform::Bytes> data =
//         co_await platform::ReadFileAsync{"avatar_0.png"};  // read_file_async.h
//   }
//   component.StartRoutine(Blink(*this));
//
// Rules: a started routine runs at once up to its first wait; waits are checked
// once per frame in the routine phase (after Update), and no wait ends in the
// frame it began (so NextFrame, WaitSeconds{0} and an already-true WaitUntil
// all resume in the next frame). A wait of N seconds resumes in the first
// frame whose time is at least start + N. A routine is destroyed when it
// ends, when stopped, or when its component's object becomes inactive, is
// asked to be destroyed, or is destroyed. Never capture references to locals
// of the caller. With GCC 12, give WaitUntil a named condition when its lambda
// owns anything (a shared_ptr capture, say): that compiler destroys such a
// temporary inside a co_await expression twice.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

struct RoutineEntry;

enum class WaitKind { None, Frame, ScaledSeconds, RealSeconds, Until };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double until = 0;  // absolute time for the seconds waits
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    RoutineEntry* entry = nullptr;
    std::coroutine_handle<> continuation;  // parent routine awaiting this one

    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  // Awaiting a routine from another routine runs it to its end first.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

using RoutineId = uint64_t;

// Common base for the awaiters: records the wait on the awaiting routine.
struct WaitAwaiter {
  WaitState state;
  bool await_ready() const noexcept { return false; }
  // Copied, not moved: an awaiter kept in a variable may be awaited again.
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = state; }
  void await_resume() const noexcept {}
};

struct NextFrame : WaitAwaiter {
  NextFrame() { state.kind = WaitKind::Frame; }
};
struct WaitSeconds : WaitAwaiter {
  explicit WaitSeconds(double seconds);
};
struct WaitRealSeconds : WaitAwaiter {
  explicit WaitRealSeconds(double seconds);
};
struct WaitUntil : WaitAwaiter {
  explicit WaitUntil(std::function<bool()> condition) {
    state.kind = WaitKind::Until;
    state.condition = std::move(condition);
  }
};

}  // namespace platform
