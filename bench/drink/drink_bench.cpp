// One frame of the drink-making screen while the cup is drunk: 255 drops
// alive (the liquid pool full: the glass brimming and the rest spilling
// over), 20 toppings in it, the phone tipped so the liquid flows, headless
// at 540 x 960.
//   BM_TiltFrame        one engine frame (game, UI, physics) and its parts per
//                       frame as counters: physics_ms (the physics system's
//                       steps, timed inside the frame) and logic_ms
//                       (everything else: components, routines, tweens, UI
//                       layout, liquid bookkeeping); goal: logic_ms under 0.3
//   BM_TiltFrameDrawn   the same frame drawn to the offscreen screen and read
//                       back (one pixel), as a player would see it
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/support/bench_tools.h"
#include "bench/support/phone_screen.h"
#include "bench/support/physics_step_marks.h"
#include "content/gameplay/catalogue.h"
#include "content/gameplay/content.h"
#include "core/event_dispatcher.h"
#include "core/object_pooling.h"
#include "core/player_prefs_save.h"
#include "core/prefab_manager.h"
#include "gameplay/game_play.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/system.h"
#include "platform/input/input.h"
#include "platform/liquid/drop_spawner.h"
#include "platform/log/log.h"
#include "platform/physics/physics_system.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_event_system.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kToppings = 20;

using bench_support::StepEnd;
using bench_support::StepMarks;
using bench_support::StepStart;

struct DrinkingScreen {
  platform::Engine engine;
  platform::RenderSystem* render = nullptr;
  platform::DropSpawner* spawner = nullptr;
  Scrips::V2::GamePlay* game = nullptr;
  StepMarks marks;

  DrinkingScreen() {
    render = &bench_support::InstallPhoneScreen(engine);
    auto* input = engine.AddSystem(std::make_unique<platform::Input>(engine));
    engine.AddSystem(std::make_unique<StepStart>(marks));
    platform::PhysicsSystem::Get();
    engine.AddSystem(std::make_unique<StepEnd>(marks));
    content::gameplay::RegisterGamePlay(engine);
    PlayerPrefsSave::IsFinishTutorial(true);
    engine.LoadSceneNow(Scrips::V2::GamePlay::kSceneName);
    engine.RunSeconds(1.0);
    game = Scrips::V2::GamePlay::Live();
    game->HandleButtonDone();
    EventDispatcher::Instance().PostEvent(EventID::ToppingAndStickerStep);
    engine.RunFrames(10);

    // The catch areas are switched off so spilled drops keep flowing instead
    // of expiring: every frame measured moves the whole pool. Then the first
    // tap is held until the pool is full, and kept held.
    for (const char* area : {"refillCatch", "refillCatch2"})
      if (platform::GameObject* o = bench_support::FindObject(engine, area)) o->SetActive(false);
    platform::GameObject* tap = bench_support::FindObject(engine, "Water0");
    auto* ui = platform::ui::UiEventSystem::Find();
    if (auto point = tap ? ui->PressPoint(*tap) : std::nullopt) ui->PointerDown(*point);
    if (platform::GameObject* pile = bench_support::FindObject(engine, "Spout"))
      spawner = pile->GetComponent<platform::DropSpawner>();
    if (!spawner)
      engine.ForEachRoot([&](platform::GameObject& root) {
        if (!spawner) spawner = root.GetComponentInChildren<platform::DropSpawner>();
      });
    for (int i = 0; i < 60 * 20 && spawner && spawner->LiveDropCount() < spawner->PoolSize(); ++i) engine.RunFrames(1);

    // Twenty pieces of every kind, dropped from the release point.
    const auto& toppings = content::gameplay::AllToppings();
    platform::GameObject* release = game->TransToppingSpawn();
    for (int i = 0; i < kToppings; ++i) {
      platform::Template* piece =
          PrefabManager::Instance().Spawn(content::gameplay::kToppingFolder, toppings[i % toppings.size()].name);
      platform::GameObject* made = ObjectPooling::Instance().GetObject(piece);
      const platform::Vec3 p = release->GetTransform().Position();
      made->GetTransform().Position({p.x - 0.3f + 0.03f * i, p.y, 0});
      made->SetParent(game->TransToppingDrop(), true);
      engine.RunFrames(6);
    }
    engine.RunSeconds(1.5);

    // Drinking, the phone leaning back and to the side: the liquid sloshes
    // under a tilted gravity.
    game->IsPour(true);
    input->SetAcceleration({0.3f, -0.6f, -0.74f});
    engine.RunSeconds(1.0);
  }
};

DrinkingScreen& Screen() {
  static DrinkingScreen screen;
  return screen;
}

void Counters(benchmark::State& state, const DrinkingScreen& s) {
  state.counters["drops"] = s.spawner ? s.spawner->LiveDropCount() : 0;
  platform::GameObject* cup = s.game ? s.game->TransToppingDrop() : nullptr;
  state.counters["toppings"] = cup ? static_cast<double>(cup->ChildCount()) : 0;
}

void BM_TiltFrame(benchmark::State& state) {
  DrinkingScreen& s = Screen();
  if (!s.spawner || s.spawner->LiveDropCount() < s.spawner->PoolSize() - 10) {
    state.SkipWithError("the glass did not fill");
    return;
  }
  s.marks.physicsSeconds = 0;
  double frameSeconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    s.engine.Frame(1.0 / 60);
    frameSeconds += std::chrono::duration<double>(Clock::now() - start).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["physics_ms"] = s.marks.physicsSeconds / n * 1000;
  state.counters["logic_ms"] = (frameSeconds - s.marks.physicsSeconds) / n * 1000;
  Counters(state, s);
}
BENCHMARK(BM_TiltFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_TiltFrameDrawn(benchmark::State& state) {
  DrinkingScreen& s = Screen();
  if (!s.render->CanDraw()) {
    state.SkipWithError("no OpenGL ES 3 context");
    return;
  }
  for (auto _ : state) {
    s.engine.Frame(1.0 / 60);
    benchmark::DoNotOptimize(s.render->CaptureScreen(1, 4).width);
  }
  Counters(state, s);
}
BENCHMARK(BM_TiltFrameDrawn)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
