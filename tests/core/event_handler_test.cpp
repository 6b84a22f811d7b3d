/*
 * Checks handlers that pair an owning component with an operation, and the small typed payload
 * they are called with. Two handlers are equal when owner and operation match, the operation being
 * a member function or, for keyed handlers, a text key. Calling a handler forwards the payload,
 * unless its owner has been destroyed. The fixture puts two components of one type on one object,
 * so a test can vary the owner alone.
 */
#include "core/event_handler.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace {

class Base : public platform::Component {
 public:
  // The fallback -1 differs from the initial 0 of last, so a payload of another kind would leave a
  // visible mark.
  void OnValue(const EventParam& p) { last = p.AsInt(-1); }
  void OnOther(const EventParam&) {}
  void OnPing() { ++pings; }
  virtual void OnVirtual(const EventParam&) { ++baseCalls; }
  int last = 0, pings = 0, baseCalls = 0;
};

class Derived : public Base {
 public:
  void OnVirtual(const EventParam&) override { ++derivedCalls; }
  int derivedCalls = 0;
};

class EventHandlerTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so the engine exists before the object and its
  // components are created.
  platform::Engine engine;
  platform::GameObject* object = platform::GameObject::Create("Holder");
  Derived* a = object->AddComponent<Derived>();
  Derived* b = object->AddComponent<Derived>();
};

TEST_F(EventHandlerTest, IdentityIsOwnerAndOperation) {
  // Built separately from the same owner and operation: equal.
  EXPECT_EQ(EventHandler::Of(a, &Base::OnValue), EventHandler::Of(a, &Base::OnValue));
  EXPECT_EQ(EventHandler::Of(a, &Base::OnPing), EventHandler::Of(a, &Base::OnPing));
  // Through a base pointer of the same object: still the same owner.
  EXPECT_EQ(EventHandler::Of(static_cast<Base*>(a), &Base::OnValue), EventHandler::Of(a, &Base::OnValue));
  EXPECT_EQ(EventHandler::Of(a, &Base::OnVirtual), EventHandler::Of(a, &Base::OnVirtual));

  EXPECT_NE(EventHandler::Of(a, &Base::OnValue), EventHandler::Of(b, &Base::OnValue));
  EXPECT_NE(EventHandler::Of(a, &Base::OnValue), EventHandler::Of(a, &Base::OnOther));
  // Called on a, both would run Derived::OnVirtual, but identity follows the member pointer as
  // written, not the function that dispatch reaches.
  EXPECT_NE(EventHandler::Of(a, &Base::OnVirtual), EventHandler::Of(a, &Derived::OnVirtual));
  // A key spelled like the method name does not make a keyed handler equal to a member handler.
  EXPECT_NE(EventHandler::Of(a, &Base::OnValue), EventHandler::Keyed(a, "OnValue", [](const EventParam&) {}));
}

TEST_F(EventHandlerTest, KeyedIdentityIgnoresTheFunction) {
  int x = 0, y = 0;
  auto first = EventHandler::Keyed(a, "refresh", [&](const EventParam&) { ++x; });
  auto second = EventHandler::Keyed(a, "refresh", [&](const EventParam&) { ++y; });
  EXPECT_EQ(first, second);
  EXPECT_NE(first, EventHandler::Keyed(a, "other", [](const EventParam&) {}));
  EXPECT_NE(first, EventHandler::Keyed(b, "refresh", [](const EventParam&) {}));
  EXPECT_NE(first, EventHandler::Keyed(nullptr, "refresh", [](const EventParam&) {}));
  // Equality does not merge the functions: first still runs its own lambda, so x becomes 1 and y
  // stays 0.
  first(EventParam{});
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 0);
}

TEST_F(EventHandlerTest, CallsTheMemberWithThePayload) {
  EventHandler::Of(a, &Base::OnValue)(EventParam(7));
  EXPECT_EQ(a->last, 7);
  // OnPing takes no parameter, so the payload is dropped and the call still goes through.
  EventHandler::Of(a, &Base::OnPing)(EventParam(true));
  EXPECT_EQ(a->pings, 1);
  // A virtual operation dispatches on the object.
  EventHandler::Of(a, &Base::OnVirtual)(EventParam{});
  EXPECT_EQ(a->derivedCalls, 1);
  EXPECT_EQ(a->baseCalls, 0);
}

TEST_F(EventHandlerTest, HandlerOfADestroyedOwnerIsSkipped) {
  int keyedCalls = 0, ownerlessCalls = 0;
  auto member = EventHandler::Of(a, &Base::OnPing);
  auto keyed = EventHandler::Keyed(a, "k", [&](const EventParam&) { ++keyedCalls; });
  auto ownerless = EventHandler::Keyed(nullptr, "k", [&](const EventParam&) { ++ownerlessCalls; });
  platform::GameObject::DestroyImmediate(object);
  member(EventParam{});  // would touch freed memory if it were called
  keyed(EventParam{});
  ownerless(EventParam{});
  EXPECT_EQ(keyedCalls, 0);
  // A null owner at creation is not the same as a destroyed one: this handler has no lifetime to
  // follow and still runs.
  EXPECT_EQ(ownerlessCalls, 1);
}

TEST(EventParamTest, ReadsOnlyTheKindItHolds) {
  EXPECT_TRUE(EventParam{}.IsNone());
  EXPECT_EQ(EventParam(5).AsInt(), 5);
  EXPECT_EQ(EventParam(true).AsInt(-1), -1);
  EXPECT_TRUE(EventParam(true).AsBool());
  // An int is not converted to bool. The caller gets the fallback, which is false by default and
  // true in the next line.
  EXPECT_FALSE(EventParam(1).AsBool());
  EXPECT_TRUE(EventParam(1).AsBool(true));
  EXPECT_NE(EventParam(1), EventParam(true));
  EXPECT_EQ(EventParam(0), EventParam(0));
}

}  // namespace
