// Physics of the reference cup (see reference_cup.h). Each benchmark times
// what it compares within one run, step by step (thread CPU time), and
// reports the goal as a ratio counter:
//   engine_vs_bare      engine fixed step median / bare b2World::Step median   (<= 1.15)
//   engine_p99_vs_bare  engine p99 / bare median                                (<= 1.4)
//   settled_vs_awake    settled step median / awake step median                 (<= 0.35)
//   waking_vs_awake     first step after a wake-up / awake median               (<= 1.6)
//   pour_p99_vs_awake, pour_max_vs_awake   3 s of pouring after a 60 degree tilt (<= 1.7, <= 2.0)
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include <time.h>

#include "bench/physics/reference_cup.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody2d.h"

using namespace fizzmug::bench;

namespace {

constexpr int kSteps = 300;

// Time the thread spends on the CPU: physics runs on this one thread, and
// on a shared machine wall-clock spikes are mostly other processes.
double ThreadMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

template <class Fn>
double Micros(Fn&& fn) {
  const double t0 = ThreadMicros();
  fn();
  return ThreadMicros() - t0;
}

void RefreshBroadPhase(b2World& world) {
  std::vector<b2Body*> bodies;
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
    if (b->IsEnabled()) bodies.push_back(b);
  for (b2Body* b : bodies) b->SetEnabled(false);
  for (auto it = bodies.rbegin(); it != bodies.rend(); ++it) (*it)->SetEnabled(true);
}

// The awake cup: nothing may sleep, so every step solves every contact.
void BM_EngineStepVsBareWorld(benchmark::State& state) {
  auto cup = ReferenceCup::Build(/*allowSleep=*/false);
  // A copy starts with a fresh broad phase (tight bounds, fewer pairs) and
  // would step faster than any world with a history; give the engine's world
  // the same fresh start before copying it.
  RefreshBroadPhase(cup->World());
  auto bare = CloneWorld(cup->World());
  std::vector<double> engine, raw;
  for (auto _ : state) {
    engine.clear();
    raw.clear();
    for (int i = 0; i < kSteps; ++i) {
      engine.push_back(Micros([&] { cup->Frame(); }));
      raw.push_back(Micros([&] { bare->Step(0.02f, 8, 3); }));
    }
  }
  const StepStats e = Stats(engine), b = Stats(raw);
  state.counters["engine_median_us"] = e.median;
  state.counters["bare_median_us"] = b.median;
  state.counters["engine_vs_bare"] = e.median / b.median;
  state.counters["engine_p99_vs_bare"] = e.p99 / b.median;
  state.counters["bodies"] = static_cast<double>(cup->bodies.size());
}
BENCHMARK(BM_EngineStepVsBareWorld)->Iterations(3)->Unit(benchmark::kMillisecond);

// Steps of the resting cup with sleep forbidden: every contact solved.
std::vector<double> AwakeSteps(ReferenceCup& cup, int steps) {
  std::vector<double> out;
  cup.SetAllowSleep(false);
  for (int i = 0; i < steps; ++i) out.push_back(Micros([&] { cup.Frame(); }));
  cup.SetAllowSleep(true);
  return out;
}

// One engine at a time: the awake and the settled cup are the same cup,
// with sleep forbidden and allowed in turns.
void BM_SettledAndWakingVsAwake(benchmark::State& state) {
  auto cup = ReferenceCup::Build(/*allowSleep=*/true);
  std::vector<double> awakeSteps, settledSteps, wakingSteps;
  int asleep = 0;
  for (auto _ : state) {
    for (int round = 0; round < 2; ++round) {
      const auto awake = AwakeSteps(*cup, 100);
      awakeSteps.insert(awakeSteps.end(), awake.begin(), awake.end());
      for (int i = 0; i < 600; ++i) cup->Frame();  // back to rest
      asleep = static_cast<int>(cup->bodies.size()) - cup->AwakeBodies();
      for (int i = 0; i < 100; ++i) settledSteps.push_back(Micros([&] { cup->Frame(); }));
      // Waking: the phone tips a little, gravity changes, every body wakes
      // and the next step pays for it; then all are put back to sleep.
      for (int i = 0; i < 20; ++i) {
        const float angle = (i % 2 ? 1.f : -1.f) * 0.02f;
        platform::Physics2D::Gravity({9.8f * std::sin(angle), -9.8f * std::cos(angle)});
        wakingSteps.push_back(Micros([&] { cup->Frame(); }));
        for (platform::Rigidbody2D* b : cup->bodies) b->Sleep();
      }
      platform::Physics2D::Gravity({0, -9.8f});
      for (platform::Rigidbody2D* b : cup->bodies) b->Sleep();
    }
  }
  const StepStats a = Stats(awakeSteps), s = Stats(settledSteps), w = Stats(wakingSteps);
  state.counters["awake_median_us"] = a.median;
  state.counters["settled_median_us"] = s.median;
  state.counters["waking_median_us"] = w.median;
  state.counters["settled_vs_awake"] = s.median / a.median;
  state.counters["waking_vs_awake"] = w.median / a.median;
  state.counters["asleep_bodies"] = asleep;
}
BENCHMARK(BM_SettledAndWakingVsAwake)->Iterations(1)->Unit(benchmark::kMillisecond);

// The phone rolls 60 degrees and the cup pours for three seconds: the
// liquid runs over the rim into the catch area, where the drops end. The
// awake reference is the same cup at rest just before.
void BM_PourAfterTilt(benchmark::State& state) {
  std::vector<double> awakeSteps, pourSteps;
  int pouredOut = 0;
  for (auto _ : state) {
    auto cup = ReferenceCup::Build(/*allowSleep=*/true);
    const auto awake = AwakeSteps(*cup, 150);
    awakeSteps.insert(awakeSteps.end(), awake.begin(), awake.end());
    for (int i = 0; i < 600; ++i) cup->Frame();
    // The game turns the phone's tilt into gravity: 20 x sideways, 10 x up
    // the screen, from the normalised acceleration of a phone rolled 60 degrees.
    const float angle = 60.f * 3.14159265f / 180.f;
    platform::Physics2D::Gravity({20.f * std::sin(angle), -10.f * std::cos(angle)});
    for (int i = 0; i < 150; ++i) pourSteps.push_back(Micros([&] { cup->Frame(); }));
    pouredOut = cup->DropsOutsideGlass();
  }
  const StepStats a = Stats(awakeSteps), p = Stats(pourSteps);
  state.counters["awake_median_us"] = a.median;
  state.counters["pour_median_us"] = p.median;
  state.counters["pour_p99_vs_awake"] = p.p99 / a.median;
  state.counters["pour_max_vs_awake"] = p.max / a.median;
  state.counters["drops_poured_out"] = pouredOut;
}
BENCHMARK(BM_PourAfterTilt)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
