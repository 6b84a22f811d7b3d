/*
 * Checks which GameConfig component the static switches read from, and what they answer when there
 * is none. Adding the component to an object is enough to claim the place, with no frame needed. A
 * later one loses and takes its whole object with it, unless the registered one has died first.
 * Each test has its own engine from the fixture.
 */
#include "core/game_config.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "tests/support/log_capture.h"

namespace {

using platform::GameObject;

class GameConfigTest : public ::testing::Test {
 protected:
  platform::Engine engine;
};

TEST_F(GameConfigTest, FirstConfigIsRegisteredAndLaterOnesDestroyTheirObject) {
  auto* first = GameObject::Create("Config")->AddComponent<GameConfig>();
  first->isNoAds = true;
  first->isCheat = true;
  first->colorHide = {0.2f, 0.2f, 0.2f, 0.5f};
  first->colorShow = {1, 0.8f, 0.1f, 1};
  auto* second = GameObject::Create("Config2")->AddComponent<GameConfig>();
  EXPECT_EQ(GameConfig::Instance(), first);
  // The loser is only marked here; its object goes when the engine next runs its frames.
  EXPECT_TRUE(second->Owner()->IsDestroyPending());
  EXPECT_FALSE(first->Owner()->SurvivesSceneLoads());

  EXPECT_TRUE(GameConfig::IsNoAds());
  EXPECT_TRUE(GameConfig::IsCheat());
  EXPECT_EQ(GameConfig::GetColorHideOrShow(true), first->colorShow);
  EXPECT_EQ(GameConfig::GetColorHideOrShow(false), first->colorHide);
}

TEST_F(GameConfigTest, AConfigMadeAfterTheRegisteredOneDiedTakesOver) {
  auto* first = GameObject::Create("Config")->AddComponent<GameConfig>();
  GameObject::Destroy(first->Owner());
  // Destroy alone leaves the object pending, so this frame finishes it before the next config is
  // made.
  engine.RunFrames(1);
  auto* second = GameObject::Create("Config2")->AddComponent<GameConfig>();
  EXPECT_EQ(GameConfig::Instance(), second);
  EXPECT_FALSE(second->Owner()->IsDestroyPending());
}

TEST_F(GameConfigTest, WithoutAConfigTheSwitchesReadAsADefaultBuildAndAreLogged) {
  platform::testkit::LogCapture log;
  EXPECT_EQ(GameConfig::Instance(), nullptr);
  EXPECT_FALSE(GameConfig::IsNoAds());
  EXPECT_FALSE(GameConfig::IsCheat());
  // Asking for the "show" colour with no config gives plain white, not an error.
  EXPECT_EQ(GameConfig::GetColorHideOrShow(true), platform::Color::White());
  EXPECT_TRUE(log.Has("GameConfig"));
}

}  // namespace
