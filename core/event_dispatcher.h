#pragma once
// The event bus: components that do not know each other exchange
// notifications through it. Posting is a plain synchronous call on the main
// thread; handlers run in the order they were registered.
//
// Rules:
// - One dispatcher lives on an object that survives scene loads. Instance()
//   makes one ("Singleton - EventDispatcher") when none is alive; a
//   dispatcher that a scene brings along while one is alive destroys its own
//   object on creation, so the first one and its registrations stay.
// - A post calls the handlers registered when it began: handlers added or
//   removed by a handler take effect from the next post.
// - Registering the same handler twice makes it run twice; RemoveListener
//   takes away the last equal registration only.
// - What a handler throws reaches the poster; later handlers of that post
//   are not called and the registrations stay as they were.
#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "core/event_handler.h"
#include "core/event_id.h"
#include "core/event_param.h"
#include "core/one_instance.h"
#include "platform/core/component.h"

class EventDispatcher
    : public Scrips::GameManagement::OneInstance<EventDispatcher, Scrips::GameManagement::InstanceRule::FirstSurvives,
                                                 Scrips::GameManagement::WhenNone::OwnInstance> {
 public:
  static EventDispatcher& Instance();
  // Never creates one.
  static bool HasInstance();

  void RegisterListener(EventID eventID, EventHandler callback);
  void PostEvent(EventID eventID, const EventParam& param = {});
  void RemoveListener(EventID eventID, const EventHandler& callback);
  void ClearAllListener();

  // Whether the id has a list at all (it may be empty), and how long it is.
  bool HasListenerKey(EventID eventID) const { return _listeners.count(eventID) != 0; }
  size_t ListenerCount(EventID eventID) const;

  void OnDestroy() override;

 private:
  // Lists are never changed in place: a post holds on to the list it began
  // with, which is what makes its snapshot free.
  using HandlerList = std::shared_ptr<const std::vector<EventHandler>>;

  std::map<EventID, HandlerList> _listeners;
};
