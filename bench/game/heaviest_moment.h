#pragma once
// The whole game's heaviest moment, set up for timing its frames: the real
// game headless in the drink-making screen with the liquid pool full (the
// glass brimming and the spill held on the counter by a tray), 20 toppings,
// the phone rocked from side to side and the celebration fireworks going up,
// drawn every frame. The desktop's benchmark (heaviest_frame_bench) and the
// web build's page mode (web/bench/heaviest_frame_page.cpp) time the same
// scene.
#include <filesystem>
#include <memory>

#include "app/game_app.h"
#include "platform/render/graphics_device.h"

namespace platform {
class DropSpawner;
class Engine;
class GameObject;
class RenderSystem;
}  // namespace platform
namespace Scrips::V2 {
class GamePlay;
}

namespace bench_support {

struct HeaviestMoment {
  static constexpr int kToppings = 20;

  // Sets the scene up on a screen of `size` (a temporary data folder,
  // removed again by the destructor). Check Ready() before timing.
  explicit HeaviestMoment(platform::SurfaceSize size);
  ~HeaviestMoment();
  HeaviestMoment(const HeaviestMoment&) = delete;
  HeaviestMoment& operator=(const HeaviestMoment&) = delete;

  // Empty when the scene is there; otherwise why not.
  const char* NotReady() const;
  platform::Engine& Engine() { return game->Engine(); }
  void Frames(int n);
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  // The player rocks the phone from side to side, a tilt every two seconds,
  // so the liquid never comes to rest.
  void Tilt(int frame);
  int ToppingsOnScreen() const;
  // Firework particles alive now.
  int Sparks() const;

  std::filesystem::path dataDir;
  std::unique_ptr<app::GameApp> game;
  platform::RenderSystem* render = nullptr;
  platform::DropSpawner* spawner = nullptr;
  Scrips::V2::GamePlay* play = nullptr;
  platform::SurfaceSize screen;

 private:
  // Objects whose centre the camera shows.
  bool OnScreen(const platform::GameObject& o) const;
};

}  // namespace bench_support
