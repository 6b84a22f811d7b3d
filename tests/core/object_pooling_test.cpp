/*
 * Exercises a pool that keeps returned objects in queues keyed by object name. GetObject looks in
 * the queue named like the template, hands back the oldest object still alive and activates it, or
 * builds a new one when none is left. ReturnGameObject deactivates the object and queues it under
 * the name it has at that moment. Queued objects keep their parent and place and can die while
 * they wait, so the pool has to check them on the way out.
 */
#include "core/object_pooling.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "tests/support/log_capture.h"

namespace {

using platform::GameObject;

class ObjectPoolingTest : public ::testing::Test {
 protected:
  ObjectPoolingTest() {
    engine.GetResources().Register("UIPrefabs/GroupPopup/PopupEndGame",
                                   [](GameObject& root) { GameObject::Create("Panel", &root); });
    // The builder switches its own root off, which gives a template that is inactive from the
    // start.
    engine.GetResources().Register("UIPrefabs/Ice/Ice_2", [](GameObject& root) { root.SetActive(false); });
    popup = engine.GetResources().Load("UIPrefabs/GroupPopup/PopupEndGame");
    ice = engine.GetResources().Load("UIPrefabs/Ice/Ice_2");
  }
  // Asked for afresh at each use, because the current pool can change when a scene brings its own.
  ObjectPooling& Pool() { return ObjectPooling::Instance(); }

  platform::Engine engine;
  platform::Template* popup = nullptr;
  platform::Template* ice = nullptr;
};

TEST_F(ObjectPoolingTest, NewObjectsAreNamedLikeTheTemplateAndHaveNoParent) {
  GameObject* made = Pool().GetObject(popup);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Name(), "PopupEndGame");
  EXPECT_EQ(made->Parent(), nullptr);
  EXPECT_TRUE(made->ActiveSelf());
  // The template's own active state is kept.
  GameObject* piece = Pool().CreateNewObject(ice);
  EXPECT_EQ(piece->Name(), "Ice_2");
  EXPECT_FALSE(piece->ActiveSelf());
}

TEST_F(ObjectPoolingTest, ReturnedObjectsComeBackOldestFirstWhereTheyWere) {
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* a = Pool().GetObject(popup);
  GameObject* b = Pool().GetObject(popup);
  a->SetParent(canvas);
  a->GetTransform().LocalPosition({3, 4, 0});

  Pool().ReturnGameObject(a);
  Pool().ReturnGameObject(b);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_EQ(a->Parent(), canvas);
  // Both wait in one queue, since neither was renamed after it was made.
  EXPECT_EQ(Pool().QueuedCount("PopupEndGame"), 2u);

  EXPECT_EQ(Pool().GetObject(popup), a);
  EXPECT_TRUE(a->ActiveSelf());
  EXPECT_EQ(a->Parent(), canvas);
  EXPECT_EQ(a->GetTransform().LocalPosition(), (platform::Vec3{3, 4, 0}));
  EXPECT_EQ(Pool().GetObject(popup), b);
  // The queue is there but empty: a new object.
  EXPECT_TRUE(Pool().HasQueue("PopupEndGame"));
  GameObject* c = Pool().GetObject(popup);
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
  EXPECT_EQ(c->Name(), "PopupEndGame");
}

TEST_F(ObjectPoolingTest, QueuesAreKeyedByTheNameAtReturnTime) {
  GameObject* renamed = Pool().GetObject(popup);
  // The new name no longer matches the template's, so the return files the object where
  // GetObject(popup) does not look.
  renamed->Name("PopupEndGame(Clone)");
  Pool().ReturnGameObject(renamed);
  GameObject* stranger = GameObject::Create("Loose");
  Pool().ReturnGameObject(stranger);
  EXPECT_EQ(Pool().QueuedCount("PopupEndGame(Clone)"), 1u);
  EXPECT_EQ(Pool().QueuedCount("Loose"), 1u);
  GameObject* fresh = Pool().GetObject(popup);
  EXPECT_NE(fresh, renamed);
  EXPECT_FALSE(renamed->ActiveSelf());
}

TEST_F(ObjectPoolingTest, ClearObjectForgetsTheQueueButLeavesItsObjects) {
  GameObject* a = Pool().GetObject(popup);
  GameObject* b = Pool().GetObject(popup);
  Pool().ReturnGameObject(a);
  // Only the name of b matters: b was never returned, yet the queue holding a is dropped.
  Pool().ClearObject(b);  // same name as the queue
  EXPECT_FALSE(Pool().HasQueue("PopupEndGame"));
  engine.RunFrames(1);
  EXPECT_FALSE(a->IsDestroyPending());
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_NE(Pool().GetObject(popup), a);
  // Names with no queue are harmless.
  Pool().ClearObject(ice);
  // The cast picks the overload for objects; a bare nullptr would fit the template one just as
  // well.
  Pool().ClearObject(static_cast<GameObject*>(nullptr));
}

TEST_F(ObjectPoolingTest, ObjectsThatDiedInThePoolAreSkipped) {
  engine.Scenes().Register("GamePlay", [](platform::Scene&) {});
  GameObject* a = Pool().GetObject(popup);
  GameObject* b = Pool().GetObject(popup);
  GameObject* c = Pool().GetObject(popup);
  // Lets c outlive the scene load below, while b is left to die with its scene.
  c->DontDestroyOnLoad();
  Pool().ReturnGameObject(a);
  Pool().ReturnGameObject(c);
  Pool().ReturnGameObject(b);
  GameObject::Destroy(a);  // pending destruction: never handed out again
  // The queue is a, c, b. The dying a is passed over, c comes out, and returning it leaves b, c.
  EXPECT_EQ(Pool().GetObject(popup), c);
  Pool().ReturnGameObject(c);
  ASSERT_TRUE(engine.LoadSceneNow("GamePlay"));  // b dies with the old scene
  // Now b is dead at the head of the queue and is skipped in turn, which leaves the queue empty
  // and the next object new.
  EXPECT_EQ(Pool().GetObject(popup), c);
  GameObject* fresh = Pool().GetObject(popup);
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, c);
  EXPECT_EQ(Pool().QueuedCount("PopupEndGame"), 0u);
}

TEST_F(ObjectPoolingTest, DetachedPoolWorksUntilAScenePoolReplacesIt) {
  ObjectPooling& detached = ObjectPooling::Instance();
  // With no pool component in the scene, Instance still gives a working pool, one that belongs to
  // no object.
  EXPECT_EQ(detached.Owner(), nullptr);
  GameObject* a = detached.GetObject(popup);
  detached.ReturnGameObject(a);
  EXPECT_EQ(ObjectPooling::Instance().GetObject(popup), a);
  ObjectPooling::Instance().ReturnGameObject(a);

  auto* scenePool = GameObject::Create("Pool")->AddComponent<ObjectPooling>();
  EXPECT_EQ(&ObjectPooling::Instance(), scenePool);
  // Queues are not carried over: a stays behind with the detached pool, so the next request builds
  // a new object.
  EXPECT_FALSE(ObjectPooling::Instance().HasQueue("PopupEndGame"));
  EXPECT_NE(ObjectPooling::Instance().GetObject(popup), a);
}

TEST_F(ObjectPoolingTest, MissingTemplateGivesNothingAndIsLogged) {
  platform::testkit::LogCapture log;
  EXPECT_EQ(Pool().GetObject(nullptr), nullptr);
  EXPECT_EQ(Pool().CreateNewObject(nullptr), nullptr);
  Pool().ReturnGameObject(nullptr);
  EXPECT_GT(log.Count(platform::LogLevel::Warning), 0u);
}

}  // namespace
