/*
 * Forwards each call to the dispatcher and drops the component, so removal goes by the handler's
 * identity alone. RemoveListener also creates a dispatcher when none is alive; teardown code that
 * must not do so can ask EventDispatcher::HasInstance() first.
 */
#include "core/event_dispatcher_extension.h"

#include "core/event_dispatcher.h"

namespace EventDispatcherExtension {

void RegisterListener(const platform::Component&, EventID eventID, EventHandler callback) {
  EventDispatcher::Instance().RegisterListener(eventID, std::move(callback));
}

void RemoveListener(const platform::Component&, EventID eventID, const EventHandler& callback) {
  EventDispatcher::Instance().RemoveListener(eventID, callback);
}

void PostEvent(const platform::Component&, EventID eventID) { EventDispatcher::Instance().PostEvent(eventID); }

void PostEvent(const platform::Component&, EventID eventID, const EventParam& param) {
  EventDispatcher::Instance().PostEvent(eventID, param);
}

}  // namespace EventDispatcherExtension
