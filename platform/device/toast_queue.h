#pragma once
// Toasts as a phone shows them: one at a time, each for its duration, later
// ones waiting their turn. The UI draws Current() as an overlay. A few wait
// at most; more are dropped (logged), as a phone drops a flood of them.
#include <deque>
#include <optional>
#include <string>

namespace platform {

struct ToastView {
  std::string text;
  float remainingSeconds = 0;
};

class ToastQueue {
 public:
  static constexpr size_t kMaxWaiting = 4;

  void Show(std::string text, float seconds);
  // Real time passes (toasts do not freeze with the time scale).
  void Update(float deltaSeconds);
  std::optional<ToastView> Current() const;
  size_t Waiting() const { return queue_.empty() ? 0 : queue_.size() - 1; }

 private:
  std::deque<ToastView> queue_;  // front: the one showing
};

}  // namespace platform
