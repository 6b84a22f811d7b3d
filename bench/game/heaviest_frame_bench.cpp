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

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <GLES3/gl3.h>
#include <time.h>

#include "bench/game/heaviest_moment.h"
#include "bench/support/bench_tools.h"
#include "gameplay/game_play.h"
#include "platform/core/game_object.h"
#include "platform/liquid/drop_spawner.h"
#include "platform/render/render_system.h"

namespace {

using Clock = std::chrono::steady_clock;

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

void BM_HeaviestFrame(benchmark::State& state) {
  bench_support::HeaviestMoment s({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
  if (const char* why = s.NotReady()) return state.SkipWithError(why);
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
    s.render->Screenshot(std::string(shot) + std::to_string(s.screen.width) + "x" + std::to_string(s.screen.height) +
                         ".png");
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
