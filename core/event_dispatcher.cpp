#include "core/event_dispatcher.h"

#include <algorithm>

#include "platform/core/game_object.h"

EventDispatcher& EventDispatcher::Instance() {
  if (EventDispatcher* live = RegisteredInstance()) return *live;
  platform::GameObject* object = platform::GameObject::Create("Singleton - EventDispatcher");
  EventDispatcher* created = object->AddComponent<EventDispatcher>();
  // Inside a construction scope Awake comes later; register now all the same.
  RegisterInstance(created);
  return *created;
}

bool EventDispatcher::HasInstance() { return RegisteredInstance() != nullptr; }

void EventDispatcher::OnDestroy() { ClearAllListener(); }

void EventDispatcher::RegisterListener(EventID eventID, EventHandler callback) {
  HandlerList& list = _listeners[eventID];
  auto grown =
      list ? std::make_shared<std::vector<EventHandler>>(*list) : std::make_shared<std::vector<EventHandler>>();
  grown->push_back(std::move(callback));
  list = std::move(grown);
}

void EventDispatcher::PostEvent(EventID eventID, const EventParam& param) {
  auto it = _listeners.find(eventID);
  if (it == _listeners.end()) return;
  // An emptied list loses its key here, at the next post; until then, or a clear, HasListenerKey
  // stays true.
  if (!it->second || it->second->empty()) {
    _listeners.erase(it);
    return;
  }
  // A handler may register, remove, clear or even destroy this dispatcher;
  // the snapshot keeps its own list alive and nothing below touches `this`.
  const HandlerList snapshot = it->second;
  for (const EventHandler& handler : *snapshot) handler(param);
}

void EventDispatcher::RemoveListener(EventID eventID, const EventHandler& callback) {
  auto it = _listeners.find(eventID);
  if (it == _listeners.end() || !it->second) return;
  const std::vector<EventHandler>& current = *it->second;
  auto last = std::find(current.rbegin(), current.rend(), callback);
  if (last == current.rend()) return;
  auto shortened = std::make_shared<std::vector<EventHandler>>();
  shortened->reserve(current.size() - 1);
  // base() points one past the match, so prev gives the match itself. With handlers A, B, A and
  // callback A, base() is the end, skip is index 2, and A, B remain.
  const auto skip = std::prev(last.base());
  for (auto h = current.begin(); h != current.end(); ++h)
    if (h != skip) shortened->push_back(*h);
  it->second = std::move(shortened);  // an empty list stays under its key
}

void EventDispatcher::ClearAllListener() { _listeners.clear(); }

size_t EventDispatcher::ListenerCount(EventID eventID) const {
  auto it = _listeners.find(eventID);
  return it == _listeners.end() || !it->second ? 0 : it->second->size();
}
