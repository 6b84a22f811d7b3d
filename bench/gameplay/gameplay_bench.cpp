// One frame of the drink-making screen while a tap pours: every panel built
// (cup, tap and the five step-3 panels), the tap held and 255 drops alive
// (the liquid pool full: the cup and, for the spill, a tray below the
// counter), headless at 540 x 960.
//   BM_PouringFrame         one engine frame (game, UI, physics) and its
//                           parts per frame as counters: physics_ms (the
//                           physics system's steps, timed inside the frame)
//                           and logic_ms (everything else: components,
//                           routines, tweens, UI layout, liquid bookkeeping)
//                           goal: logic_ms under 0.3
//   BM_PouringFrameDrawn    the same frame drawn to the offscreen screen and
//                           read back (one pixel), as a player would see it
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/support/phone_screen.h"
#include "bench/support/physics_step_marks.h"
#include "content/gameplay/content.h"
#include "core/event_dispatcher.h"
#include "core/player_prefs_save.h"
#include "gameplay/game_play.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/system.h"
#include "platform/liquid/drop_spawner.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_system.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_event_system.h"

namespace {

using Clock = std::chrono::steady_clock;

using bench_support::StepEnd;
using bench_support::StepMarks;
using bench_support::StepStart;

platform::GameObject* Find(platform::GameObject& o, const std::string& name) {
  if (o.Name() == name) return &o;
  for (size_t i = 0; i < o.ChildCount(); ++i)
    if (platform::GameObject* f = Find(*o.Child(i), name)) return f;
  return nullptr;
}

struct PouringScreen {
  platform::Engine engine;
  platform::RenderSystem* render = nullptr;
  platform::DropSpawner* spawner = nullptr;
  StepMarks marks;

  PouringScreen() {
    render = &bench_support::InstallPhoneScreen(engine);
    engine.AddSystem(std::make_unique<StepStart>(marks));
    platform::PhysicsSystem::Get();
    engine.AddSystem(std::make_unique<StepEnd>(marks));
    content::gameplay::RegisterGamePlay(engine);
    PlayerPrefsSave::IsFinishTutorial(true);
    engine.LoadSceneNow(Scrips::V2::GamePlay::kSceneName);
    engine.RunSeconds(1.0);
    auto* game = Scrips::V2::GamePlay::Live();
    game->HandleButtonDone();
    EventDispatcher::Instance().PostEvent(EventID::ToppingAndStickerStep);
    engine.RunFrames(10);

    // The cup overflows long before 255 drops: switch the catch areas off
    // and give the spill a tray under the counter, so every drop of the
    // pool stays alive and in contact, the dearest case for the physics.
    for (const char* area : {"refillCatch", "refillCatch2"})
      engine.ForEachRoot([&](platform::GameObject& root) {
        if (platform::GameObject* o = Find(root, area)) o->SetActive(false);
      });
    platform::GameObject* tray = platform::GameObject::Create("BenchTray");
    tray->GetTransform().Position({0, -1.9f, 0});
    for (auto [centre, size] : {std::pair{platform::Vec2{0, 0}, platform::Vec2{4.4f, 0.3f}},
                                std::pair{platform::Vec2{-2.1f, 1.0f}, platform::Vec2{0.2f, 2.0f}},
                                std::pair{platform::Vec2{2.1f, 1.0f}, platform::Vec2{0.2f, 2.0f}}})
      tray->AddComponent<platform::BoxCollider2D>(size)->Offset(centre);

    // Hold the first tap until the pool is full.
    platform::GameObject* tap = nullptr;
    engine.ForEachRoot([&](platform::GameObject& root) {
      if (!tap) tap = Find(root, "Water0");
    });
    auto* ui = platform::ui::UiEventSystem::Find();
    if (auto point = tap ? ui->PressPoint(*tap) : std::nullopt) ui->PointerDown(*point);
    engine.ForEachRoot([&](platform::GameObject& root) {
      if (!spawner) spawner = root.GetComponentInChildren<platform::DropSpawner>();
    });
    for (int i = 0; i < 60 * 20 && spawner && spawner->LiveDropCount() < spawner->PoolSize(); ++i) engine.RunFrames(1);
  }
};

PouringScreen& Screen() {
  static PouringScreen screen;
  return screen;
}

void BM_PouringFrame(benchmark::State& state) {
  PouringScreen& s = Screen();
  if (!s.spawner || s.spawner->LiveDropCount() < s.spawner->PoolSize()) {
    state.SkipWithError("the pool did not fill");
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
  state.counters["drops"] = s.spawner->LiveDropCount();
}
BENCHMARK(BM_PouringFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_PouringFrameDrawn(benchmark::State& state) {
  PouringScreen& s = Screen();
  if (!s.render->CanDraw()) {
    state.SkipWithError("no OpenGL ES 3 context");
    return;
  }
  for (auto _ : state) {
    s.engine.Frame(1.0 / 60);
    benchmark::DoNotOptimize(s.render->CaptureScreen(1, 4).width);
  }
  state.counters["drops"] = s.spawner ? s.spawner->LiveDropCount() : 0;
}
BENCHMARK(BM_PouringFrameDrawn)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
