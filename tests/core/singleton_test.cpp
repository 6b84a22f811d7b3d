/*
 * Checks two singleton bases for components. With Singleton the most recently registered component
 * is the current one and older ones live on; with SingletonDonDestroy the first one in a scene
 * stays, survives scene loads, and later ones are destroyed. When nothing is registered, both make
 * a detached instance without an owner, which gives way to a scene component. Instances do not
 * outlast their engine.
 */
#include "core/singleton.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/singleton_don_destroy.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace {

using platform::GameObject;
using Scrips::GameManagement::Singleton;
using Scrips::GameManagement::SingletonDonDestroy;

class Controller : public Singleton<Controller> {
 public:
  // Marks an instance, so a test can tell a fresh one, which reads 0, from one used before.
  int value = 0;
};

class Keeper : public SingletonDonDestroy<Keeper> {};

class SingletonTest : public ::testing::Test {
 protected:
  platform::Engine engine;
};

TEST_F(SingletonTest, WithoutASceneInstanceADetachedOneIsMadeOnce) {
  Controller& first = Controller::Instance();
  EXPECT_EQ(first.Owner(), nullptr);
  first.value = 5;
  EXPECT_EQ(&Controller::Instance(), &first);
  EXPECT_EQ(Controller::Instance().value, 5);
}

TEST_F(SingletonTest, TheMostRecentlyCreatedWinsAndTheOlderOneLives) {
  auto* older = GameObject::Create("A")->AddComponent<Controller>();
  auto* newer = GameObject::Create("B")->AddComponent<Controller>();
  EXPECT_EQ(&Controller::Instance(), newer);
  engine.RunFrames(1);
  EXPECT_NE(GameObject::Find("A"), nullptr);
  EXPECT_FALSE(older->Owner()->IsDestroyPending());
  // Registering again by hand makes the older component current, so the rule is last registered,
  // not last created.
  older->AddInstance();
  EXPECT_EQ(&Controller::Instance(), older);
}

TEST_F(SingletonTest, SceneInstanceReplacesTheDetachedOne) {
  Controller::Instance().value = 1;
  auto* scene = GameObject::Create("C")->AddComponent<Controller>();
  EXPECT_EQ(&Controller::Instance(), scene);
  // The 1 was set on the detached instance. State is not copied when a scene component takes over.
  EXPECT_EQ(Controller::Instance().value, 0);
}

TEST_F(SingletonTest, ComponentOnAnInactiveObjectRegistersWhenItIsFirstActive) {
  auto* object = GameObject::Create("Inactive");
  object->SetActive(false);
  auto* c = object->AddComponent<Controller>();
  // An inactive object has not registered its component yet, so this call gets another instance,
  // which the activation below replaces.
  EXPECT_NE(&Controller::Instance(), c);
  object->SetActive(true);
  EXPECT_EQ(&Controller::Instance(), c);
}

TEST_F(SingletonTest, DestroyedInstanceGivesWayToAFreshDetachedOne) {
  auto* scene = GameObject::Create("C")->AddComponent<Controller>();
  scene->value = 9;
  GameObject::Destroy(scene->Owner());
  // Destruction is deferred, so a frame has to run before the instance counts as gone.
  engine.RunFrames(1);
  Controller& fresh = Controller::Instance();
  EXPECT_EQ(fresh.Owner(), nullptr);
  EXPECT_EQ(fresh.value, 0);
}

TEST_F(SingletonTest, TemplatePrototypeIsNotRegistered) {
  engine.GetResources().Register("UIPrefabs/Test/Controller",
                                 [](GameObject& root) { root.AddComponent<Controller>(); });
  platform::Template* t = engine.GetResources().Load("UIPrefabs/Test/Controller");
  ASSERT_NE(t->GetComponent<Controller>(), nullptr);
  // The component on the template is a real Controller but must not become current. Only the
  // instantiated copy below registers.
  EXPECT_NE(&Controller::Instance(), t->GetComponent<Controller>());
  GameObject* made = engine.GetResources().Instantiate(*t);
  EXPECT_EQ(&Controller::Instance(), made->GetComponent<Controller>());
}

TEST_F(SingletonTest, InstancesOfAnEndedEngineAreGone) {
  {
    platform::Engine earlier;
    Controller::Instance().value = 3;
    GameObject::Create("K")->AddComponent<Keeper>();
  }
  // The 3 was written while the inner engine lived, so reading 0 shows that a new instance was
  // made.
  EXPECT_EQ(Controller::Instance().value, 0);
  EXPECT_EQ(Keeper::Instance().Owner(), nullptr);
}

// Input and SDK reports reach game code while the engine walks its systems;
// the first detached instance may well be made there.
TEST_F(SingletonTest, DetachedInstanceCanBeMadeFromASystemHook) {
  struct Reporter : platform::System {
    // Runs in each of the two frames, so made ends up holding what the second lookup returned.
    void FrameBegin() override { made = &Controller::Instance(); }
    Controller* made = nullptr;
  };
  auto* reporter = engine.AddSystem(std::make_unique<Reporter>());
  // Gives the engine another system to visit after the instance was made, so the walk has to go on
  // past that point.
  engine.AddSystem(std::make_unique<platform::System>());  // walked after the reporter
  engine.RunFrames(2);
  ASSERT_NE(reporter->made, nullptr);
  EXPECT_EQ(reporter->made->Owner(), nullptr);
  EXPECT_EQ(&Controller::Instance(), reporter->made);
}

TEST_F(SingletonTest, PersistentSingletonKeepsTheFirstAcrossSceneLoads) {
  engine.Scenes().Register("Next", [](platform::Scene&) { GameObject::Create("Second")->AddComponent<Keeper>(); });
  auto* first = GameObject::Create("First")->AddComponent<Keeper>();
  EXPECT_TRUE(first->Owner()->SurvivesSceneLoads());
  ASSERT_TRUE(engine.LoadSceneNow("Next"));
  // Gives the object created by the new scene a frame to be destroyed, so that Find no longer
  // returns it.
  engine.RunFrames(1);
  EXPECT_EQ(&Keeper::Instance(), first);
  EXPECT_EQ(GameObject::Find("Second"), nullptr);
  EXPECT_NE(GameObject::Find("First"), nullptr);
}

TEST_F(SingletonTest, PersistentSingletonIsNotBlockedByADetachedOne) {
  // Asking first creates the detached instance on purpose. If it counted as the first, the scene
  // component would be destroyed as a duplicate.
  Keeper& detached = Keeper::Instance();
  EXPECT_EQ(detached.Owner(), nullptr);
  auto* scene = GameObject::Create("Scene")->AddComponent<Keeper>();
  EXPECT_EQ(&Keeper::Instance(), scene);
  EXPECT_FALSE(scene->Owner()->IsDestroyPending());
  EXPECT_TRUE(scene->Owner()->SurvivesSceneLoads());
}

}  // namespace
