#pragma once
// A spawner over a wide floor, on the engine's virtual clock.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/liquid/drop_spawner.h"
#include "platform/liquid/liquid_drop.h"
#include "platform/liquid/liquid_system.h"
#include "platform/physics/box_collider2d.h"

namespace platform::testing {

class LiquidTest : public ::testing::Test {
 protected:
  void SetUp() override {
    floor = GameObject::Create("Floor");
    floor->GetTransform().Position({0, -0.5f, 0});
    floor->AddComponent<BoxCollider2D>(Vec2{40, 1});
    auto* tap = GameObject::Create("Tap");
    tap->GetTransform().Position({0, 3, 0});
    DropSpawnerSettings s;
    s.delay = 0.05f;
    s.speed = 1;
    s.colliderSize = 0.05f;
    s.dropSize = 4;
    s.poolSize = 10;
    s.defaultCount = 6;
    s.fillColor = {1, 0, 0, 1};
    spawner = tap->AddComponent<DropSpawner>(s);
  }

  // One 20 ms frame: exactly one fixed step, and a drop every 2.5 frames at the default delay.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(0.02);
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / 0.02 + 0.5)); }

  std::vector<int> LivePlaces() const {
    std::vector<int> out;
    for (int i = 0; i < spawner->PoolSize(); ++i)
      if (LiquidDrop* d = spawner->DropAt(i); d && d->IsLive()) out.push_back(i);
    return out;
  }

  Engine engine;
  GameObject* floor = nullptr;
  DropSpawner* spawner = nullptr;
};

}  // namespace platform::testing
