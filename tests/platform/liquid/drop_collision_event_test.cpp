/*
 * Checks that a DropCollisionEvent copes with handlers that change its list while it is being
 * invoked.
 */
#include "platform/liquid/drop_collision_event.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

using namespace platform;

TEST(DropCollisionEvent, HandlersMayRemoveThemselvesAndAddOthersWhileItRuns) {
  Engine engine;
  GameObject* drop = GameObject::Create("Drop");
  GameObject* cup = GameObject::Create("Cup");
  DropCollisionEvent event;
  EXPECT_TRUE(event.Empty());
  std::vector<std::string> calls;
  int second = 0;
  // The handler captures first by reference and reads it only during Invoke, when Add has already
  // returned the id.
  const int first = event.Add([&](GameObject& d, GameObject& o) {
    calls.push_back("first " + d.Name() + " " + o.Name());
    event.Remove(first);
    // A handler added during a run waits for the next one, after those already there.
    event.Add([&](GameObject&, GameObject&) { calls.push_back("late"); });
  });
  second = event.Add([&](GameObject&, GameObject&) { calls.push_back("second"); });
  event.Invoke(*drop, *cup);
  EXPECT_EQ(calls, (std::vector<std::string>{"first Drop Cup", "second"}));
  calls.clear();
  event.Invoke(*drop, *cup);
  EXPECT_EQ(calls, (std::vector<std::string>{"second", "late"}));
  event.Remove(second);
  event.Clear();
  EXPECT_TRUE(event.Empty());
}
