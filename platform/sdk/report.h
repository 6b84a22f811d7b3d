#pragma once
// One kind of report an SDK sends (ad loaded, form dismissed, ...): a list of
// handlers that all run, in subscription order, each time the report comes.
//
// Rules:
// - Subscribe returns an id; Unsubscribe(id) removes exactly that handler.
//   Subscribing the same operation twice makes it run twice per report, as the
//   game's re-initialisation relies on.
// - A handler may subscribe or unsubscribe handlers, or release the object
//   that owns this report, while it runs: Emit works on a snapshot of the
//   ids, skips handlers removed meanwhile, and handlers added meanwhile first
//   run on the next report.
// - Backends (and fakes, for tests) call Emit; game code only subscribes.
//   Main thread only.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform::sdk {

using SubscriptionId = uint64_t;

template <class... Args>
class Report {
 public:
  using Handler = std::function<void(Args...)>;

  Report() = default;
  // Copies would share handlers with the original; a report belongs to one owner.
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  SubscriptionId Subscribe(Handler handler) {
    if (!handler) return 0;
    auto& list = State().handlers;
    const SubscriptionId id = ++State().lastId;
    list.push_back({id, std::make_shared<Handler>(std::move(handler))});
    return id;
  }

  // False when no handler has that id (already removed, or never added).
  bool Unsubscribe(SubscriptionId id) {
    auto& list = State().handlers;
    auto it = std::find_if(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
  }

  void UnsubscribeAll() { State().handlers.clear(); }
  size_t SubscriberCount() const { return state_ ? state_->handlers.size() : 0; }

  void Emit(Args... args) const {
    if (!state_ || state_->handlers.empty()) return;
    // The state outlives this call even if a handler destroys the Report.
    std::shared_ptr<SharedState> keep = state_;
    std::vector<Entry> snapshot = keep->handlers;
    for (const Entry& e : snapshot) {
      const auto& now = keep->handlers;
      bool still = std::any_of(now.begin(), now.end(), [&](const Entry& n) { return n.id == e.id; });
      if (still) (*e.handler)(args...);
    }
  }

 private:
  struct Entry {
    SubscriptionId id;
    std::shared_ptr<Handler> handler;
  };
  struct SharedState {
    std::vector<Entry> handlers;
    SubscriptionId lastId = 0;
  };
  SharedState& State() {
    if (!state_) state_ = std::make_shared<SharedState>();
    return *state_;
  }

  std::shared_ptr<SharedState> state_;
};

}  // namespace platform::sdk
