#pragma once
// The event of a control (a button's click, a slider's value, a page change).
//
// Two kinds of handlers are kept apart:
// - persistent ones, wired by the scene or template that builds the control;
// - run-time ones, added by game code while it runs.
// RemoveAllListeners() drops only the run-time ones, so code that rebinds a
// button never cuts what the scene wired. Invoke calls the persistent
// handlers first, then the run-time ones, each in the order they were added.
//
// A handler added with an owner is skipped once the owner is destroyed, so a
// handler never runs on a dead component. Handlers may add or remove
// handlers while the event runs: added ones wait for the next Invoke,
// removed ones are not called any more.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/object.h"

namespace platform::ui {

using ListenerId = uint64_t;

template <class... Args>
class UiEvent {
 public:
  using Callback = std::function<void(Args...)>;

  ListenerId AddPersistentListener(Callback fn) { return Add(persistent_, {}, std::move(fn)); }
  ListenerId AddPersistentListener(const Object& owner, Callback fn) {
    return Add(persistent_, owner.Id(), std::move(fn));
  }
  ListenerId AddListener(Callback fn) { return Add(runtime_, {}, std::move(fn)); }
  ListenerId AddListener(const Object& owner, Callback fn) { return Add(runtime_, owner.Id(), std::move(fn)); }

  // Removes one handler of either kind; an unknown id does nothing.
  void RemoveListener(ListenerId id) {
    Remove(persistent_, id);
    Remove(runtime_, id);
  }
  // Removes every run-time handler; the persistent ones stay.
  void RemoveAllListeners() {
    for (auto& e : runtime_) e->removed = true;
    runtime_.clear();
  }
  size_t PersistentListenerCount() const { return persistent_.size(); }
  size_t ListenerCount() const { return runtime_.size(); }

  void Invoke(Args... args) {
    std::vector<std::shared_ptr<Entry>> snapshot(persistent_);
    snapshot.insert(snapshot.end(), runtime_.begin(), runtime_.end());
    for (auto& e : snapshot) {
      if (e->removed) continue;
      if (e->owner && !Object::Resolve(e->owner)) continue;
      e->fn(args...);
    }
  }

 private:
  struct Entry {
    ListenerId id = 0;
    ObjectId owner;
    Callback fn;
    bool removed = false;
  };
  using List = std::vector<std::shared_ptr<Entry>>;

  ListenerId Add(List& list, ObjectId owner, Callback fn) {
    if (!fn) return 0;
    auto e = std::make_shared<Entry>();
    e->id = ++lastId_;
    e->owner = owner;
    e->fn = std::move(fn);
    list.push_back(std::move(e));
    return lastId_;
  }
  static void Remove(List& list, ListenerId id) {
    std::erase_if(list, [id](const std::shared_ptr<Entry>& e) {
      if (e->id != id) return false;
      e->removed = true;
      return true;
    });
  }

  List persistent_;
  List runtime_;
  ListenerId lastId_ = 0;
};

}  // namespace platform::ui
