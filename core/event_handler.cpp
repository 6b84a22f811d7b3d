/*
 * Builds keyed handlers, calls both kinds and compares them. The owner is held as an id and
 * resolved at each call, never as a pointer that could dangle.
 */
#include "core/event_handler.h"

EventHandler EventHandler::Keyed(const platform::Object* owner, std::string key, Function function) {
  EventHandler h;
  h.owner_ = owner ? owner->Id() : platform::ObjectId{};
  h.key_ = std::move(key);
  h.function_ = std::move(function);
  return h;
}

void EventHandler::operator()(const EventParam& param) const {
  platform::Object* owner = platform::Object::Resolve(owner_);
  if (trampoline_) {
    if (owner) trampoline_(*owner, operation_, param);
    return;
  }
  if (owner_ && !owner) return;
  if (function_) function_(param);
}

bool operator==(const EventHandler& a, const EventHandler& b) {
  // Types are compared by value because one type may have several type_info objects across shared
  // libraries. A keyed handler has null here, so it never equals a member one.
  const bool sameType = (a.operationType_ && b.operationType_) ? *a.operationType_ == *b.operationType_
                                                               : a.operationType_ == b.operationType_;
  return sameType && a.owner_ == b.owner_ && a.operation_ == b.operation_ && a.key_ == b.key_;
}
