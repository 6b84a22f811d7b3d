// The game's start, headless, without its timed waits: the app made (engine,
// settings, store, every system and service, the content registered and the
// home scene built), then frames run as fast as they go on the virtual
// clock (1/60 s a frame) through the launch sequence (the notification
// question, the logo, the loading bar) until the home screen's Play button
// can be pressed; then the first frame of the home screen drawn on the
// software renderer. The sequence's waits cost only the frames they take.
//   BM_ColdStart/0     a fresh install (an empty data folder); median of 5
//   BM_ColdStart/1     a later launch (the data folder of an earlier one,
//                      with the painted pictures it kept); median of 5
//     Each launch is a new process's first (forked before any engine or GL
//     context), so the one-time set-ups (the driver, the shaders, the font
//     atlas, the procedural art) are paid as a player pays them.
//     counters: construct_ms (the app made, the home scene built in it),
//               frames and frames_ms (until Play can be pressed), ready_ms
//               (the two together: from nothing to an interactive home
//               screen), draw_ms (its first drawn frame, waited for),
//               kept_kb (the painted pictures' files in the folder after it),
//               cpu_ms (the CPU time of every thread of the process until
//               Play can be pressed: a figure a loaded machine moves less)
//   BM_BuildHomeScene  the home scene alone, in a running game: built from an
//                      empty scene (build_ms: the builder, Awake and OnEnable)
//                      and its first frame (start_ms: every Start, the UI
//                      layout); medians of 20; objects: all objects then alive
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <GLES3/gl3.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "app/app_options.h"
#include "app/game_app.h"
#include "bench/support/bench_tools.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_event_system.h"
#include "shell/loading_manager.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kMaxFrames = 60 * 60;
constexpr const char* kHome = "Home_halo";

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double ProcessCpuMs() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

LoadingState LaunchState(platform::Engine& engine) {
  const LoadingManager* overlay = nullptr;
  engine.ForEachRoot([&](const platform::GameObject& root) {
    if (!overlay) overlay = root.GetComponentInChildren<LoadingManager>(/*includeInactive=*/true);
  });
  return overlay ? overlay->State() : LoadingState::Off;
}

// The home screen is interactive once the launch sequence is over and its
// Play button can be pressed: shown, interactable and covered by nothing
// (the logo, the loading bar, an ad).
bool PlayCanBePressed(platform::Engine& engine) {
  const LoadingState state = LaunchState(engine);
  if (engine.GetTime().FrameCount() == 0 || (state != LoadingState::Closed && state != LoadingState::Off)) return false;
  auto* ui = platform::ui::UiEventSystem::Find();
  platform::GameObject* play = bench_support::FindObject(engine, "btnPlay", true);
  return ui && play && engine.ActiveSceneName() == kHome && ui->PressPoint(*play).has_value();
}

fs::path DataFolder(const std::string& name) {
  return fs::temp_directory_path() / ("fizzmug_start_" + std::to_string(::getpid()) + "_" + name);
}

std::unique_ptr<app::GameApp> MakeGame(const fs::path& data) {
  app::AppOptions options;
  options.headless = true;
  options.dataDir = data.string();
  options.seed = 7;
  return std::make_unique<app::GameApp>(options);
}

struct Launch {
  double constructMs = 0, frames = 0, framesMs = 0, drawMs = 0, keptKb = 0, cpuMs = 0;
  bool ready = false;
};

Launch LaunchOnce(const fs::path& data) {
  Launch launch;
  const double cpuAtStart = ProcessCpuMs();
  auto start = Clock::now();
  auto game = MakeGame(data);
  launch.constructMs = Ms(Clock::now() - start);
  // Only the frames are timed, not the looking for the button between them.
  int frames = 0;
  Clock::duration inFrames{};
  while (frames < kMaxFrames && !(launch.ready = PlayCanBePressed(game->Engine()))) {
    start = Clock::now();
    game->AdvanceFrame();
    inFrames += Clock::now() - start;
    ++frames;
  }
  launch.framesMs = Ms(inFrames);
  launch.cpuMs = ProcessCpuMs() - cpuAtStart;
  launch.frames = frames;
  if (auto* render = platform::RenderSystem::Current(); render && render->CanDraw()) {
    start = Clock::now();
    render->RenderFrame();
    glFinish();
    launch.drawMs = Ms(Clock::now() - start);
  }
  game.reset();  // the end of the process, not timed; the folder's writes land
  std::error_code ec;
  for (const auto& file : fs::directory_iterator(data, ec))
    if (file.path().filename().string().starts_with("painted_")) launch.keptKb += file.file_size(ec) / 1024.0;
  return launch;
}

void Report(benchmark::State& state, const std::vector<Launch>& launches) {
  std::vector<double> construct, frames, framesMs, ready, draw, kept, cpu;
  for (const Launch& l : launches) {
    construct.push_back(l.constructMs);
    frames.push_back(l.frames);
    framesMs.push_back(l.framesMs);
    ready.push_back(l.constructMs + l.framesMs);
    draw.push_back(l.drawMs);
    kept.push_back(l.keptKb);
    cpu.push_back(l.cpuMs);
  }
  state.counters["construct_ms"] = Median(construct);
  state.counters["frames"] = Median(frames);
  state.counters["frames_ms"] = Median(framesMs);
  state.counters["ready_ms"] = Median(ready);
  state.counters["draw_ms"] = Median(draw);
  state.counters["kept_kb"] = Median(kept);
  state.counters["cpu_ms"] = Median(cpu);
}

// Each launch runs in a child process forked from this one, which has made
// no engine, window or GL context: every launch is a process's first, with
// its one-time set-ups, as a player's is.
template <class Result, class Work>
Result InChild(Work work) {
  static_assert(std::is_trivially_copyable_v<Result>);
  Result result{};
  int fds[2];
  if (::pipe(fds) != 0) return result;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    const Result mine = work();
    const ssize_t written = ::write(fds[1], &mine, sizeof mine);
    ::_exit(written == static_cast<ssize_t>(sizeof mine) ? 0 : 1);
  }
  ::close(fds[1]);
  if (child > 0) {
    size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&result);
    while (got < sizeof result) {
      const ssize_t n = ::read(fds[0], bytes + got, sizeof result - got);
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (got != sizeof result) result = Result{};
  }
  ::close(fds[0]);
  return result;
}

void BM_ColdStart(benchmark::State& state) {
  platform::Log::SetMinimumLevel(platform::LogLevel::Error);
  const bool later = state.range(0) == 1;
  const fs::path data = DataFolder(later ? "later" : "fresh");
  fs::remove_all(data);
  if (later) InChild<Launch>([&] { return LaunchOnce(data); });  // the install later launches find
  std::vector<Launch> launches;
  for (auto _ : state) {
    state.PauseTiming();
    if (!later) fs::remove_all(data);
    state.ResumeTiming();
    launches.push_back(InChild<Launch>([&] { return LaunchOnce(data); }));
    if (!launches.back().ready) {
      state.SkipWithError("Play never became pressable");
      break;
    }
  }
  fs::remove_all(data);
  Report(state, launches);
}
BENCHMARK(BM_ColdStart)->ArgName("later")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

struct HomeBuilds {
  double buildMs = 0, startMs = 0, objects = 0;
  bool ok = false;
};

HomeBuilds BuildHomeRepeatedly(const fs::path& data, int times) {
  HomeBuilds result;
  auto game = MakeGame(data);
  platform::Engine& engine = game->Engine();
  for (int i = 0; i < kMaxFrames && !PlayCanBePressed(engine); ++i) game->AdvanceFrame();
  std::vector<double> build, starts;
  for (int i = 0; i < times; ++i) {
    engine.LoadSceneNow("Empty");
    game->AdvanceFrame();
    auto start = Clock::now();
    if (!engine.LoadSceneNow(kHome)) return result;
    build.push_back(Ms(Clock::now() - start));
    start = Clock::now();
    game->AdvanceFrame();
    starts.push_back(Ms(Clock::now() - start));
  }
  int objects = 0;
  std::function<void(const platform::GameObject&)> count = [&](const platform::GameObject& o) {
    ++objects;
    for (size_t i = 0; i < o.ChildCount(); ++i) count(*o.Child(i));
  };
  engine.ForEachRoot(count);
  result = {Median(build), Median(starts), static_cast<double>(objects), true};
  game.reset();
  return result;
}

void BM_BuildHomeScene(benchmark::State& state) {
  platform::Log::SetMinimumLevel(platform::LogLevel::Error);
  const fs::path data = DataFolder("home");
  fs::remove_all(data);
  HomeBuilds builds;
  for (auto _ : state) builds = InChild<HomeBuilds>([&] { return BuildHomeRepeatedly(data, 20); });
  fs::remove_all(data);
  if (!builds.ok) return state.SkipWithError("no home scene");
  state.counters["build_ms"] = builds.buildMs;
  state.counters["start_ms"] = builds.startMs;
  state.counters["objects"] = builds.objects;
}
BENCHMARK(BM_BuildHomeScene)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
