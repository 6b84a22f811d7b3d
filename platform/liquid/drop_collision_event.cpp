/*
 * Calls handlers in the order they were added and lets them edit the list meanwhile: while
 * invoking_ is above zero a removal only nulls the entry, and the outermost Invoke erases nulled
 * entries at its end.
 */
#include "platform/liquid/drop_collision_event.h"

#include <algorithm>

namespace platform {

int DropCollisionEvent::Add(Handler handler) {
  const int id = nextId_++;
  // An empty handler is not stored but still uses up an id.
  if (handler) entries_.push_back({id, std::make_shared<Handler>(std::move(handler))});
  return id;
}

void DropCollisionEvent::Remove(int id) {
  for (auto& e : entries_)
    if (e.id == id) e.handler = nullptr;  // compacted when no invocation is running
  if (invoking_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.handler; });
}

void DropCollisionEvent::Clear() {
  for (auto& e : entries_) e.handler = nullptr;
  if (invoking_ == 0) entries_.clear();
}

bool DropCollisionEvent::Empty() const {
  return std::none_of(entries_.begin(), entries_.end(), [](const Entry& e) { return static_cast<bool>(e.handler); });
}

void DropCollisionEvent::Invoke(GameObject& drop, GameObject& other) {
  ++invoking_;
  // Handlers added during the call wait for the next one.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    if (!entries_[i].handler) continue;
    // Copied because an Add inside the handler may reallocate entries_, and a Remove may drop the
    // entry's own reference.
    const std::shared_ptr<Handler> h = entries_[i].handler;
    (*h)(drop, other);
  }
  if (--invoking_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.handler; });
}

}  // namespace platform
