/*
 * Checks that values kept by RunState and the OneInstance lookup belong to the current engine. Get
 * makes a value on first use, while Find only looks. A nested engine hides the outer one's values
 * until it is destroyed, and a later engine starts with none.
 */
#include "core/run_state.h"

#include <gtest/gtest.h>

#include "core/one_instance.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace {

using platform::GameObject;
using Scrips::GameManagement::InstanceRule;
using Scrips::GameManagement::OneInstance;
using Scrips::GameManagement::RunState;

struct Tally {
  int count = 0;
};

class Kept : public OneInstance<Kept, InstanceRule::FirstStays> {};

TEST(RunStateTest, ALaterEngineStartsFromFreshValues) {
  {
    platform::Engine first;
    RunState::Get<Tally>().count = 3;
    EXPECT_EQ(RunState::Get<Tally>().count, 3);
  }
  platform::Engine second;
  EXPECT_EQ(RunState::Find<Tally>(), nullptr);
  EXPECT_EQ(RunState::Get<Tally>().count, 0);
}

TEST(RunStateTest, ANestedEngineHasItsOwnAndLeavesTheOuterOnesAlone) {
  platform::Engine outer;
  RunState::Get<Tally>().count = 7;
  Kept* outerKept = GameObject::Create("Outer")->AddComponent<Kept>();
  {
    platform::Engine inner;
    EXPECT_EQ(RunState::Get<Tally>().count, 0);
    RunState::Get<Tally>().count = 1;
    EXPECT_EQ(Kept::Instance(), nullptr);
    // The rule is FirstStays, so this second Kept would be the one to go if the outer engine's
    // Kept counted here.
    Kept* innerKept = GameObject::Create("Inner")->AddComponent<Kept>();
    EXPECT_EQ(Kept::Instance(), innerKept);
    EXPECT_FALSE(innerKept->Owner()->IsDestroyPending()) << "the outer engine's Kept is not this run's";
  }
  EXPECT_EQ(RunState::Get<Tally>().count, 7);
  EXPECT_EQ(Kept::Instance(), outerKept);
}

TEST(RunStateTest, FindNeverMakesAValueNorNeedsAnEngine) {
  // These two lookups run before an engine exists, so both must answer null without one.
  EXPECT_EQ(RunState::Find<Tally>(), nullptr);
  EXPECT_EQ(Kept::Instance(), nullptr);
  platform::Engine engine;
  EXPECT_EQ(RunState::Find<Tally>(), nullptr);
  RunState::Get<Tally>().count = 2;
  ASSERT_NE(RunState::Find<Tally>(), nullptr);
  EXPECT_EQ(RunState::Find<Tally>()->count, 2);
}

}  // namespace
