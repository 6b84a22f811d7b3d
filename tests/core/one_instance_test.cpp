/*
 * Checks how each InstanceRule settles two components of one type that both want to be the
 * instance. Check makes a first and a second, compares the outcome with the expected flags, then
 * destroys both and sees a third take the place. The claim is made as soon as the component is
 * added to an active object.
 */
#include "core/one_instance.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace {

using platform::GameObject;
using Scrips::GameManagement::InstanceRule;
using Scrips::GameManagement::OneInstance;

// Each rule makes a separate type with its own instance, so the third object left alive by one
// Check is not seen by the next.
template <InstanceRule rule>
class Held : public OneInstance<Held<rule>, rule> {};

struct Expected {
  bool secondRegistered;
  bool secondDestroyed;
  bool firstSurvivesLoads;
};

class OneInstanceTest : public ::testing::Test {
 protected:
  platform::Engine engine;

  template <InstanceRule rule>
  void Check(const Expected& expected) {
    using T = Held<rule>;
    EXPECT_EQ(T::Instance(), nullptr) << "never makes one";
    T* first = GameObject::Create("First")->AddComponent<T>();
    T* second = GameObject::Create("Second")->AddComponent<T>();
    EXPECT_EQ(T::Instance(), expected.secondRegistered ? second : first);
    EXPECT_EQ(second->Owner()->IsDestroyPending(), expected.secondDestroyed);
    EXPECT_EQ(first->Owner()->SurvivesSceneLoads(), expected.firstSurvivesLoads);
    // Carries out a pending destroy, so under FirstStays and FirstSurvives the search below no
    // longer finds the second object.
    engine.RunFrames(1);

    // A destroyed instance reads as none, and the next one created takes over.
    for (GameObject* object : {GameObject::Find("First"), GameObject::Find("Second")})
      if (object) GameObject::Destroy(object);
    engine.RunFrames(1);
    EXPECT_EQ(T::Instance(), nullptr);
    T* third = GameObject::Create("Third")->AddComponent<T>();
    EXPECT_EQ(T::Instance(), third);
  }
};

TEST_F(OneInstanceTest, EachRuleDecidesWhoIsRegistered) {
  // The flags are: second registered, second destroyed, first survives loads. FirstWins differs
  // from FirstStays only in leaving the loser alive.
  Check<InstanceRule::NewestWins>({true, false, false});
  Check<InstanceRule::FirstWins>({false, false, false});
  Check<InstanceRule::FirstStays>({false, true, false});
  Check<InstanceRule::FirstSurvives>({false, true, true});
}

TEST_F(OneInstanceTest, AnInactiveObjectsComponentClaimsWhenItIsFirstActive) {
  using T = Held<InstanceRule::FirstStays>;
  GameObject* object = GameObject::Create("Inactive");
  object->SetActive(false);
  T* later = object->AddComponent<T>();
  T* first = GameObject::Create("Active")->AddComponent<T>();
  EXPECT_EQ(T::Instance(), first);
  // This component was added before the other, but it claims only now, finds the place taken and
  // loses its object.
  object->SetActive(true);
  EXPECT_EQ(T::Instance(), first);
  EXPECT_TRUE(later->Owner()->IsDestroyPending());
}

}  // namespace
