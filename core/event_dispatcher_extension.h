#pragma once
// Shortcuts to the event bus that any component can call as if they were its
// own operations. The component argument plays no other part; every shortcut
// goes through EventDispatcher::Instance(), so it makes the dispatcher when
// there is none.
//
//   void OnEnable() override {
//     EventDispatcherExtension::RegisterListener(*this, EventID::WaterStep, &Tab::OnWaterStep);
//   }
//   void OnDisable() override {
//     EventDispatcherExtension::RemoveListener(*this, EventID::WaterStep, &Tab::OnWaterStep);
//   }
//   EventDispatcherExtension::PostEvent(*this, EventID::OnChooseButton, panelIndex);
#include <concepts>

#include "core/event_handler.h"
#include "core/event_id.h"
#include "core/event_param.h"
#include "platform/core/component.h"

namespace EventDispatcherExtension {

void RegisterListener(const platform::Component& component, EventID eventID, EventHandler callback);
void RemoveListener(const platform::Component& component, EventID eventID, const EventHandler& callback);
void PostEvent(const platform::Component& component, EventID eventID);
void PostEvent(const platform::Component& component, EventID eventID, const EventParam& param);

// The common case: the handler is one of the component's own operations, so
// the component is also the handler's owner. Same identity as
// EventHandler::Of(&component, operation).
template <class Owner, class C>
requires std::derived_from<Owner, C> && std::derived_from<Owner, platform::Component>
void RegisterListener(Owner& component, EventID eventID, void (C::*operation)(const EventParam&)) {
  RegisterListener(component, eventID, EventHandler::Of(&component, operation));
}
template <class Owner, class C>
requires std::derived_from<Owner, C> && std::derived_from<Owner, platform::Component>
void RegisterListener(Owner& component, EventID eventID, void (C::*operation)()) {
  RegisterListener(component, eventID, EventHandler::Of(&component, operation));
}
template <class Owner, class C>
requires std::derived_from<Owner, C> && std::derived_from<Owner, platform::Component>
void RemoveListener(Owner& component, EventID eventID, void (C::*operation)(const EventParam&)) {
  RemoveListener(component, eventID, EventHandler::Of(&component, operation));
}
template <class Owner, class C>
requires std::derived_from<Owner, C> && std::derived_from<Owner, platform::Component>
void RemoveListener(Owner& component, EventID eventID, void (C::*operation)()) {
  RemoveListener(component, eventID, EventHandler::Of(&component, operation));
}

}  // namespace EventDispatcherExtension
