// The whole game's heaviest moment, drawn every frame as a player sees it:
// the real game (every service, the ads' banner, the liquid kit's metaball
// layer) headless on the software renderer, at 540 x 960 and at the game's
// own 1080 x 1920 (the benchmark's two arguments), in the
// drink-making screen with the liquid pool full (255 drops: the glass
// brimming and the spill on the counter, held there by a tray instead of
// expiring in the catch areas), 20 toppings, the phone rocked from side to
// side every two seconds so nothing comes to rest, and the celebration
// fireworks going up, volley after volley.
//   BM_HeaviestFrame   one game frame (logic, physics, drawing, present),
//                      waited for until the renderer has finished its pixels;
//                      1200 frames (20 s of game time, three volleys and more)
//                      counters: width and height of the screen, median_ms
//                      and p99_ms of the frames' wall times, max_ms, cpu_ms (this thread's median CPU time
//                      per frame), drops, toppings and toppings_shown (on
//                      screen at the end), peak_sparks (the most firework
//                      particles alive at once, to show they flew)
// FIZZMUG_BENCH_SCREENSHOT=PREFIX writes the last frame of each size to
// PREFIX<width>x<height>.png, to compare the look before and after a change.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/bench_tools.h"
#include "app/app_options.h"
#include "app/game_app.h"
#include "content/gameplay/catalogue.h"
#include "core/event_dispatcher.h"
#include "core/object_pooling.h"
#include "core/player_prefs_save.h"
#include "core/prefab_manager.h"
#include "gameplay/game_play.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/liquid/drop_spawner.h"
#include "platform/physics/box_collider2d.h"
#include "platform/log/log.h"
#include "platform/render/particle_effect.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_event_system.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kToppings = 20;
constexpr int kFrames = 1200;  // 20 s of game time: three volleys and a half

double CpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
double ThreadCpuSeconds() { return CpuSeconds(CLOCK_THREAD_CPUTIME_ID); }
// Every thread of the process, the rasteriser's included: the work a frame
// costs, which a loaded machine stretches in wall time but not here.
double ProcessCpuSeconds() { return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID); }

struct HeaviestMoment {
  std::filesystem::path dataDir;
  std::unique_ptr<app::GameApp> game;
  platform::RenderSystem* render = nullptr;
  platform::DropSpawner* spawner = nullptr;
  Scrips::V2::GamePlay* play = nullptr;

  platform::Engine& Engine() { return game->Engine(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) game->AdvanceFrame();
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

  platform::SurfaceSize screen;

  explicit HeaviestMoment(platform::SurfaceSize size) : screen(size) {
    platform::Log::SetMinimumLevel(platform::LogLevel::Error);
    dataDir = std::filesystem::temp_directory_path() / ("fizzmug_heaviest_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    app::AppOptions options;
    options.headless = true;
    options.dataDir = dataDir.string();
    options.seed = 7;
    game = std::make_unique<app::GameApp>(options);
    render = platform::RenderSystem::Current();
    if (!render || !render->CanDraw()) return;
    render->ScreenSize(screen);

    PlayerPrefsSave::IsFinishTutorial(true);
    Engine().LoadSceneNow(Scrips::V2::GamePlay::kSceneName);
    Seconds(1.0);
    play = Scrips::V2::GamePlay::Live();
    if (!play) return;
    play->HandleButtonDone();
    EventDispatcher::Instance().PostEvent(EventID::ToppingAndStickerStep);
    Frames(10);

    // The glass holds about half the pool: the catch areas are switched off
    // and the counter gets a tray, so the spill stays on screen and in
    // contact instead of expiring. Then the first tap is held until the
    // pool is full, and kept held.
    for (const char* area : {"refillCatch", "refillCatch2"})
      if (platform::GameObject* o = bench_support::FindObject(Engine(), area)) o->SetActive(false);
    platform::GameObject* tray = platform::GameObject::Create("BenchTray");
    for (auto [centre, extent] : {std::pair{platform::Vec2{0, -1.25f}, platform::Vec2{4.6f, 0.2f}},
                                  std::pair{platform::Vec2{-2.2f, 0}, platform::Vec2{0.2f, 2.6f}},
                                  std::pair{platform::Vec2{2.2f, 0}, platform::Vec2{0.2f, 2.6f}}})
      tray->AddComponent<platform::BoxCollider2D>(extent)->Offset(centre);
    platform::GameObject* tap = bench_support::FindObject(Engine(), "Water0");
    auto* ui = platform::ui::UiEventSystem::Find();
    if (auto point = tap && ui ? ui->PressPoint(*tap) : std::nullopt) ui->PointerDown(*point);
    Engine().ForEachRoot([&](platform::GameObject& root) {
      if (!spawner) spawner = root.GetComponentInChildren<platform::DropSpawner>();
    });
    for (int i = 0; i < 60 * 20 && spawner && spawner->LiveDropCount() < spawner->PoolSize(); ++i) Frames(1);

    // Twenty pieces, every kind in turn, dropped from the release point.
    const auto& toppings = content::gameplay::AllToppings();
    platform::GameObject* release = play->TransToppingSpawn();
    for (int i = 0; i < kToppings && release; ++i) {
      platform::Template* piece =
          PrefabManager::Instance().Spawn(content::gameplay::kToppingFolder, toppings[i % toppings.size()].name);
      platform::GameObject* made = ObjectPooling::Instance().GetObject(piece);
      if (!made) continue;
      const platform::Vec3 p = release->GetTransform().Position();
      made->GetTransform().Position({p.x - 0.3f + 0.03f * static_cast<float>(i), p.y, 0});
      made->SetParent(play->TransToppingDrop(), true);
      Frames(6);
    }
    Seconds(1.5);

    // Drinking, and the fireworks of a finished drink going up over it.
    play->IsPour(true);
    Tilt(0);
    play->TurnOnEffectFirework(true);
    render->DrawsEveryFrame(true);
    Seconds(1.0);
  }

  // The player rocks the phone from side to side, a tilt every two seconds,
  // so the liquid never comes to rest.
  void Tilt(int frame) {
    const float side = (frame / 120) % 2 == 0 ? 0.3f : -0.3f;
    if (auto* input = platform::Input::Find()) input->SetAcceleration({side, -0.6f, -0.74f});
  }

  ~HeaviestMoment() {
    game.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
  }

  // Objects whose centre the camera shows.
  bool OnScreen(const platform::GameObject& o) const {
    const platform::Camera* camera = platform::Camera::Main();
    if (!camera) return false;
    const platform::Vec3 p = camera->WorldToScreenPoint(o.GetTransform().Position());
    return p.x >= 0 && p.x < static_cast<float>(screen.width) && p.y >= 0 && p.y < static_cast<float>(screen.height);
  }

  int ToppingsOnScreen() const {
    platform::GameObject* cup = play ? play->TransToppingDrop() : nullptr;
    int n = 0;
    for (size_t i = 0; cup && i < cup->ChildCount(); ++i) n += OnScreen(*cup->Child(i));
    return n;
  }

  int Sparks() const {
    platform::GameObject* effect = play ? play->objVfxFirework.Get() : nullptr;
    if (!effect) return 0;
    int n = 0;
    for (const auto* particles : effect->GetComponentsInChildren<platform::ParticleEffect>()) n += particles->ParticleCount();
    return n;
  }
};

void BM_HeaviestFrame(benchmark::State& state) {
  HeaviestMoment s({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
  if (!s.render || !s.render->CanDraw()) return state.SkipWithError("no OpenGL ES 3 context");
  if (!s.spawner || s.spawner->LiveDropCount() < s.spawner->PoolSize() - 10)
    return state.SkipWithError("the glass did not fill");
  std::vector<double> wall, cpu, work;
  wall.reserve(kFrames);
  cpu.reserve(kFrames);
  work.reserve(kFrames);
  int peakSparks = 0;
  int frame = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    const double cpuStart = ThreadCpuSeconds(), workStart = ProcessCpuSeconds();
    s.Tilt(frame++);
    s.game->AdvanceFrame();
    glFinish();  // the frame is over when its pixels are
    cpu.push_back((ThreadCpuSeconds() - cpuStart) * 1000);
    work.push_back((ProcessCpuSeconds() - workStart) * 1000);
    wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    state.PauseTiming();
    peakSparks = std::max(peakSparks, s.Sparks());
    state.ResumeTiming();
  }
  // The last frame as a picture, to compare the drink's look before and after a change.
  if (const char* shot = std::getenv("FIZZMUG_BENCH_SCREENSHOT"))
    s.render->Screenshot(std::string(shot) + std::to_string(s.screen.width) + "x" + std::to_string(s.screen.height) + ".png");
  state.counters["width"] = static_cast<double>(s.screen.width);
  state.counters["height"] = static_cast<double>(s.screen.height);
  state.counters["median_ms"] = bench_support::Percentile(wall, 0.5);
  state.counters["p99_ms"] = bench_support::Percentile(wall, 0.99);
  state.counters["max_ms"] = bench_support::Percentile(wall, 1.0);
  state.counters["cpu_ms"] = bench_support::Percentile(cpu, 0.5);
  state.counters["process_cpu_ms"] = bench_support::Percentile(work, 0.5);
  state.counters["drops"] = s.spawner->LiveDropCount();
  platform::GameObject* cup = s.play->TransToppingDrop();
  state.counters["toppings"] = cup ? static_cast<double>(cup->ChildCount()) : 0;
  state.counters["toppings_shown"] = s.ToppingsOnScreen();
  state.counters["peak_sparks"] = peakSparks;
}
BENCHMARK(BM_HeaviestFrame)
    ->ArgNames({"width", "height"})
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kFrames);

}  // namespace

BENCHMARK_MAIN();
