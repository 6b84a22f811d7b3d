/*
 * Checks that the first DontDestroyObject is kept across scene loads, that later copies remove
 * themselves, and that the place becomes free again once the kept one has died.
 */
#include "core/dont_destroy_object.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace {

using platform::GameObject;

class DontDestroyObjectTest : public ::testing::Test {
 protected:
  platform::Engine engine;
};

TEST_F(DontDestroyObjectTest, FirstCopySurvivesSceneLoadsAndLaterCopiesDestroyThemselves) {
  // The builder runs on every load of the scene, so loading it twice makes two canvases, each with
  // a child.
  engine.Scenes().Register("Home_halo", [](platform::Scene&) {
    auto* copy = GameObject::Create("Canvas");
    GameObject::Create("Popup", copy);
    copy->AddComponent<DontDestroyObject>();
  });
  ASSERT_TRUE(engine.LoadSceneNow("Home_halo"));
  DontDestroyObject* first = DontDestroyObject::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->Owner()->SurvivesSceneLoads());

  ASSERT_TRUE(engine.LoadSceneNow("Home_halo"));  // brings a second copy along
  // The surplus copy is removed only when a frame runs; counting the roots before that could still
  // find two.
  engine.RunFrames(1);
  EXPECT_EQ(DontDestroyObject::Instance(), first);
  int canvases = 0;
  engine.ForEachRoot([&](const GameObject& root) { canvases += root.Name() == "Canvas"; });
  EXPECT_EQ(canvases, 1);
}

TEST_F(DontDestroyObjectTest, ACopyMadeAfterTheKeptOneDiedIsKept) {
  auto* first = GameObject::Create("A")->AddComponent<DontDestroyObject>();
  GameObject::Destroy(first->Owner());
  // Destroy only marks the object. The frame carries it out, and after that Instance() returns
  // null.
  engine.RunFrames(1);
  EXPECT_EQ(DontDestroyObject::Instance(), nullptr);
  auto* second = GameObject::Create("B")->AddComponent<DontDestroyObject>();
  EXPECT_EQ(DontDestroyObject::Instance(), second);
  EXPECT_FALSE(second->Owner()->IsDestroyPending());
}

}  // namespace
