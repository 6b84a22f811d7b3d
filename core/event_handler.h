#pragma once
// A handler of the event bus, with an identity.
//
// Two handlers are equal when their identities are equal, whatever they
// call: a component removes, when it becomes inactive, the handler it
// registered when it became active without keeping the value it registered.
//
//   EventHandler::Of(this, &TabButton::OnChooseButton)   // identity: (this, the member operation)
//   EventHandler::Keyed(this, "refresh", [this](const EventParam&) { Refresh(); })
//                                                        // identity: (this, "refresh")
//
// A handler whose owner has been destroyed is skipped when called, so a
// missed removal never calls into a dead component. Keyed handlers may have
// no owner (nullptr); those are always called.
#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "core/event_param.h"
#include "platform/core/object.h"

class EventHandler {
 public:
  using Function = std::function<void(const EventParam&)>;

  template <class Owner, class C>
  requires std::derived_from<Owner, C> && std::derived_from<Owner, platform::Object>
  static EventHandler Of(Owner* owner, void (C::*operation)(const EventParam&)) {
    return Member(owner, operation, &CallWithParam<Owner, C>);
  }
  // For events without a payload.
  template <class Owner, class C>
  requires std::derived_from<Owner, C> && std::derived_from<Owner, platform::Object>
  static EventHandler Of(Owner* owner, void (C::*operation)()) {
    return Member(owner, operation, &CallWithoutParam<Owner, C>);
  }

  static EventHandler Keyed(const platform::Object* owner, std::string key, Function function);

  // Calls the handler unless its owner is gone. Whatever the handler throws
  // reaches the caller.
  void operator()(const EventParam& param) const;

  platform::ObjectId Owner() const { return owner_; }

  friend bool operator==(const EventHandler& a, const EventHandler& b);

 private:
  // The bits of a member-function pointer: equal operations have equal bits.
  using OperationBits = std::array<unsigned char, 2 * sizeof(void*)>;
  using Trampoline = void (*)(platform::Object& owner, const OperationBits& operation, const EventParam& param);

  template <class M>
  static OperationBits BitsOf(M operation) {
    static_assert(sizeof(M) <= sizeof(OperationBits) && std::is_trivially_copyable_v<M>);
    OperationBits bits{};
    std::memcpy(bits.data(), &operation, sizeof operation);
    return bits;
  }
  template <class M>
  static M FromBits(const OperationBits& bits) {
    M operation;
    std::memcpy(&operation, bits.data(), sizeof operation);
    return operation;
  }
  template <class Owner, class C>
  static void CallWithParam(platform::Object& owner, const OperationBits& bits, const EventParam& param) {
    auto operation = FromBits<void (C::*)(const EventParam&)>(bits);
    (static_cast<Owner&>(owner).*operation)(param);
  }
  template <class Owner, class C>
  static void CallWithoutParam(platform::Object& owner, const OperationBits& bits, const EventParam&) {
    auto operation = FromBits<void (C::*)()>(bits);
    (static_cast<Owner&>(owner).*operation)();
  }
  template <class Owner, class M>
  static EventHandler Member(Owner* owner, M operation, Trampoline trampoline) {
    EventHandler h;
    h.owner_ = owner ? owner->Id() : platform::ObjectId{};
    h.operationType_ = &typeid(M);
    h.operation_ = BitsOf(operation);
    h.trampoline_ = trampoline;
    return h;
  }

  platform::ObjectId owner_;
  const std::type_info* operationType_ = nullptr;  // class and signature of the member; none when keyed
  OperationBits operation_{};
  std::string key_;
  Trampoline trampoline_ = nullptr;
  Function function_;
};
