/*
 * Gathers drops from two spawners into one list, then reads spawner settings from JSON and cleans
 * them. The first test puts a blue spawner on layer 6 beside the fixture's red one, and collects
 * once from both, once through a layer mask and once after both are restored. CollectDrops fills
 * the caller's list and returns the alpha cut-off to draw with. The second test goes through
 * Sanitised, which leaves usable values alone.
 */
#include "platform/liquid/liquid_system.h"

#include <gtest/gtest.h>

#include "liquid_test_scene.h"
#include "platform/json/json_record.h"

using namespace platform;
using namespace platform::testing;

namespace {
using LiquidSystemTest = LiquidTest;
}

TEST_F(LiquidSystemTest, CollectsLiveDropsOfEverySpawnerForDrawing) {
  auto* second = GameObject::Create("Tap2");
  second->GetTransform().Position({2, 3, 0});
  second->Layer(6);
  DropSpawnerSettings s;
  s.fillColor = {0, 0, 1, 1};
  s.alphaCutoff = 0.4f;
  auto* blue = second->AddComponent<DropSpawner>(s);
  spawner->StartEmitting();
  blue->StartEmitting();
  // No frame runs between start and stop, so the two drops counted below are the ones
  // StartEmitting releases at once, one per spawner.
  spawner->StopEmitting();
  blue->StopEmitting();

  std::vector<MetaballDrop> drops;
  const float cutoff = LiquidSystem::Get().CollectDrops(drops);
  ASSERT_EQ(drops.size(), 2u);
  EXPECT_EQ(drops[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(drops[1].color, (Color{0, 0, 1, 1}));
  EXPECT_NEAR(drops[1].position.x, 2, 0.05f);
  EXPECT_FLOAT_EQ(drops[0].radius, 0.2f);
  EXPECT_FLOAT_EQ(cutoff, 0.4f) << "the lowest cut-off among spawners with drops";

  drops.clear();
  EXPECT_FLOAT_EQ(LiquidSystem::Get().CollectDrops(drops, LayerBit(6)), 0.4f);
  ASSERT_EQ(drops.size(), 1u) << "drops take their spawner's layer";
  EXPECT_EQ(drops[0].color, (Color{0, 0, 1, 1}));

  spawner->Restore();
  blue->Restore();
  drops.clear();
  // With no drops left, blue's 0.4 no longer counts towards the lowest cut-off.
  EXPECT_FLOAT_EQ(LiquidSystem::Get().CollectDrops(drops), 0.6f);
  EXPECT_TRUE(drops.empty());
}

TEST_F(LiquidSystemTest, SpawnerSettingsFromContentAreMadeSafe) {
  DropSpawnerSettings s;
  ASSERT_TRUE(json::Read(R"({"fillColor":{"r":0.5,"g":0.2,"b":0.1,"a":1},"defaultCount":150,"dropSize":5,
      "delay":-1,"colliderSize":0,"alphaCutoff":7,"poolSize":0,"speed":8})",
                         s));
  const DropSpawnerSettings safe = s.Sanitised();
  EXPECT_EQ(safe.defaultCount, 150);
  EXPECT_FLOAT_EQ(safe.speed, 8);
  EXPECT_FLOAT_EQ(safe.delay, 0);
  EXPECT_FLOAT_EQ(safe.colliderSize, DropSpawnerSettings{}.colliderSize);
  EXPECT_LT(safe.alphaCutoff, 1);
  EXPECT_EQ(safe.poolSize, 1);
}
