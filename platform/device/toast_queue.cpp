/*
 * Counts down the front toast in Update and moves on when its time is spent, while Show adds at
 * the back.
 */
#include "platform/device/toast_queue.h"

#include "platform/log/log.h"

namespace platform {

void ToastQueue::Show(std::string text, float seconds) {
  // Waiting leaves out the toast on screen, so five fit in all and a sixth is dropped.
  if (Waiting() >= kMaxWaiting) {
    Log::Warn("toast: too many waiting; dropped \"", text, "\"");
    return;
  }
  Log::Info("toast: ", text);
  queue_.push_back({std::move(text), seconds > 0 ? seconds : 0.5f});
}

void ToastQueue::Update(float deltaSeconds) {
  while (!queue_.empty() && deltaSeconds > 0) {
    ToastView& front = queue_.front();
    // With toasts of 2 s and 3.5 s, a 2.5 s step removes the first and leaves the second 3 s.
    if (front.remainingSeconds > deltaSeconds) {
      front.remainingSeconds -= deltaSeconds;
      return;
    }
    // The rest of this frame's time goes to the next toast in line.
    deltaSeconds -= front.remainingSeconds;
    queue_.pop_front();
  }
}

std::optional<ToastView> ToastQueue::Current() const {
  if (queue_.empty()) return std::nullopt;
  return queue_.front();
}

}  // namespace platform
