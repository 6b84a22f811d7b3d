/*
 * Moves control between nested routines by direct handle transfer: awaiting a child starts it at
 * once, and a child's end resumes its parent. Both steps repoint the shared RoutineEntry's current
 * handle, through which the scheduler resumes routines and reads their waits.
 */
#include "platform/core/routine.h"

#include <exception>

#include "platform/core/routine_scheduler.h"
#include "platform/log/log.h"

namespace platform {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& promise = h.promise();
  if (promise.continuation) {
    // The continuation is stored untyped; its address converts back because await_suspend only
    // ever stores a Routine handle there.
    auto parent = Routine::Handle::from_address(promise.continuation.address());
    if (promise.entry) promise.entry->current = parent;
    return parent;
  }
  // A root has no parent, so control returns to whoever resumed it. Its frame stays suspended,
  // which lets the scheduler test done() and then destroy it.
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  // Game code does not throw; if a library does, end this routine only.
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("routine ended by an exception: ", e.what());
  } catch (...) {
    Log::Error("routine ended by an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  auto& child = handle_.promise();
  child.entry = parent.promise().entry;
  child.continuation = parent;
  // The parent now waits on the child, so its previous wait must not linger.
  parent.promise().wait = {};
  if (child.entry) child.entry->current = handle_;
  return handle_;
}

WaitSeconds::WaitSeconds(double seconds) {
  state.kind = WaitKind::ScaledSeconds;
  state.until = seconds;  // made absolute by the scheduler when the wait begins
}

WaitRealSeconds::WaitRealSeconds(double seconds) {
  state.kind = WaitKind::RealSeconds;
  state.until = seconds;
}

}  // namespace platform
