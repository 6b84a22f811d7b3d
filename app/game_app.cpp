/*
 * Puts the engine together in a fixed order, loads the first scene and then drives the frames. All
 * of the start-up happens in the constructor, so Run only has to choose between a script file,
 * autoplay, a counted headless run and the window loop. AdvanceFrame makes one frame: it looks for
 * a stop signal, takes in window events and screen sizes, and hands the engine the time step. A
 * stop signal is turned into the engine's own quit request, which the loops here watch for.
 */
#include "app/game_app.h"

#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include <SDL.h>

#include "app/app_script_hooks.h"
#include "app/autoplay_summary.h"
#include "app/desktop_help.h"
#include "app/desktop_play_area.h"
#include "app/frame_time_recorder.h"
#include "app/game_script_host.h"
#include "app/pointer_bridge.h"
#include "app/process_dump.h"
#include "app/stop_signals.h"
#include "content/audio/register_audio_clips.h"
#include "content/classic/classic_content.h"
#include "content/game_content.h"
#include "core/game_random.h"
#include "core/util.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/device/network_status.h"
#include "platform/input/input.h"
#include "platform/liquid/liquid_system.h"
#include "platform/log/log.h"
#include "platform/physics/physics_system.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/script/script_runner.h"
#include "platform/script/state_dump.h"
#include "platform/settings/settings.h"
#include "platform/store/sqlite_store.h"
#include "platform/ui/ui_event_system.h"

namespace app {
namespace {

std::string DefaultDataFolder() {
  // SDL hands over a buffer that the caller must free, so it is copied first. A null result falls
  // back to a folder under the current directory.
  if (char* pref = SDL_GetPrefPath("Fizzmug", "fizzmug")) {
    std::string path = pref;
    SDL_free(pref);
    return path;
  }
  return (std::filesystem::current_path() / "fizzmug-data").string();
}

}  // namespace

GameApp::GameApp(AppOptions options, DeviceInstaller installDevices)
    : options_(std::move(options)), installDevices_(installDevices) {
  Start();
}

GameApp::~GameApp() {
  // Input holds a plain pointer to the bridge, so it is cleared first. The engine is then
  // destroyed by hand, while all the other members still exist.
  if (auto* input = platform::Input::Find()) input->SetPointerSink(nullptr);
  engine_.reset();
}

void GameApp::Start() {
  platform::EngineConfig config;
  config.dataFolder = options_.dataDir.empty() ? DefaultDataFolder() : options_.dataDir;
  config.logFileName = "fizzmug.log";
  engine_ = std::make_unique<platform::Engine>(config);
  platform::Engine& engine = *engine_;

  // Settings first: every service reads its own when it is created.
  auto& settings = platform::Settings::Of(engine);
  content::RegisterSettingsDefaults(settings);
  if (options_.settingsFile.empty())
    settings.LoadFile(engine.Files().FullPath(platform::Settings::kFileName), platform::Settings::FollowLinks::No);
  else
    settings.LoadFile(options_.settingsFile);
  // Applied after the file so that --seed wins over a stored game.seed. Both the setting and the
  // generator get it, and presence is tested, so a seed of 0 counts.
  if (options_.seed) {
    settings.Set("game.seed", *options_.seed);
    Scrips::V2::GameRandom::Seed(*options_.seed);
  }

  // The store has to be in place before any component runs; DesktopHelp::Start, for one, reads it.
  engine.SetStore(platform::SqliteStore::Open(engine.Files().FullPath("prefs.db")));
  engine.SetClock(std::make_unique<platform::SystemLocalClock>());

  // SDL reads many of its hints when a subsystem starts, so they are set before the render system
  // is installed.
  platform::Input::PrepareSdlHints();
  platform::RenderSettings render;
  render.device.headless = options_.headless;
  render.device.width = options_.width;
  render.device.height = options_.height;
  platform::RenderSystem::Install(engine, render);
  platform::PhysicsSystem::Install(engine);
  platform::LiquidSystem::Install(engine);
  auto* input = engine.AddSystem(std::make_unique<platform::Input>(engine));
  platform::ui::UiEventSystem::Install(engine);
  pointerBridge_ = std::make_unique<PointerBridge>();
  // The app keeps ownership of the bridge; input only borrows it until the destructor takes it
  // back.
  input->SetPointerSink(pointerBridge_.get());
  if (!options_.headless) input->OpenAccelerometer();
  // Gives the screen its size and play area before the content is registered and the first scene
  // is loaded.
  UpdateScreenMetrics();

  auto* audio = engine.AddSystem(std::make_unique<platform::AudioSystem>(
      engine, options_.headless ? platform::AudioMode::Silent : platform::AudioMode::Device));
  content::RegisterAudioClips(*audio);
  installDevices_(engine);
  Util::SetReachabilityProvider(
      [] { return platform::NetworkStatus::Current() != platform::NetworkReachability::NotReachable; });

  content::RegisterGameContent(engine, options_.headless);
  DesktopHelp::Add();
  // If even the chosen scene does not load, the engine still gets a scene to run.
  if (!engine.LoadSceneNow(FirstScene())) engine.LoadSceneNow("Empty");
  // Read after loading, so the first frame's delta does not include the start-up time.
  lastCounter_ = SDL_GetPerformanceCounter();
}

// --classic comes before --scene, and --scene before the game.startScene setting. Only the last
// two are checked against the known scenes here.
std::string GameApp::FirstScene() {
  if (options_.classicLevel)
    return content::ApplyClassicLaunch(*engine_, *options_.classicLevel, options_.classicDrink);
  const bool asked = !options_.scene.empty();
  const std::string scene = asked ? options_.scene : content::StartScene();
  if (engine_->Scenes().Has(scene)) return scene;
  // A name that is no scene would open on an empty, black screen.
  platform::Log::Error("start: ", asked ? "--scene" : "the setting game.startScene", " names no scene ('", scene,
                       "'); starting at the game's own start, ", content::kOwnStartScene);
  return content::kOwnStartScene;
}

void GameApp::UpdateScreenMetrics() {
  auto* input = platform::Input::Find();
  auto* render = platform::RenderSystem::Current();
  const platform::GraphicsDevice* device = render ? render->Device() : nullptr;
  if (!input || !device) return;
  const platform::SurfaceSize window = device->WindowSize(), pixels = device->DrawableSize();
  // A window without a size, or one not ready yet, keeps the last metrics; zeros would leave
  // nothing to map pointer positions onto.
  if (window.width <= 0 || window.height <= 0 || pixels.width <= 0 || pixels.height <= 0) return;
  // A window keeps the game portrait between bars; headless, the surface is the screen.
  const platform::RenderSystem::PixelArea area =
      device->IsHeadless() ? platform::RenderSystem::PixelArea{} : PortraitPlayArea(pixels);
  // Drawing and input get the same area, so a press lands on what is shown there. A 1920x1080
  // drawable gives an 810 wide area starting at x = 555.
  render->PlayArea(area);
  input->SetScreenMetrics(
      {window.width, window.height, pixels.width, pixels.height, area.x, area.y, area.width, area.height});
}

void GameApp::PumpWindowEvents() {
  if (options_.headless) return;
  auto* input = platform::Input::Find();
  SDL_Event event;
  // The queue is emptied before the sizes are read, so several resizes in one frame cost a single
  // update.
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) engine_->Quit();
    if (input) input->HandleSdlEvent(event);
  }
  // The window's own numbers, not the events' guess: a resize we asked for
  // may already be in place, and high-density screens have their own scale.
  UpdateScreenMetrics();
}

void GameApp::AdvanceFrame() {
  if (StopRequested()) return;
  const double step = 1.0 / engine_->GetTime().TargetFrameRate();
  if (options_.headless) {
    UpdateScreenMetrics();  // a test may have given the offscreen surface another shape
    // Headless frames advance by the same fixed step however long they take to compute.
    engine_->Frame(step);
    return;
  }
  PumpWindowEvents();
  const uint64_t frequency = SDL_GetPerformanceFrequency();
#if !defined(__EMSCRIPTEN__)
  // A window keeps to the frame rate even where the swap does not wait. In a
  // browser the page's animation frame paces the loop: a wait here would spin.
  const double elapsed = double(SDL_GetPerformanceCounter() - lastCounter_) / double(frequency);
  // The wait is cut to whole milliseconds: at 60 frames a second with 10 ms used, 6.67 becomes 6.
  if (elapsed < step) SDL_Delay(static_cast<uint32_t>((step - elapsed) * 1000));
#endif
  // Read again after the wait, so the delta covers the wait too and no time is lost between
  // frames.
  const uint64_t now = SDL_GetPerformanceCounter();
  const double delta = double(now - lastCounter_) / double(frequency);
  lastCounter_ = now;
  engine_->Frame(delta);
}

// An empty origin means autoplay, which runs `text`; otherwise origin is the path of the script
// and `text` is not used.
int GameApp::RunScript(const std::string& text, const std::string& origin) {
  const bool autoplay = origin.empty();
  // Declared before the runner and so destroyed after it: the swipe verb stored in the runner
  // refers to this host.
  GameScriptHost host(*this);
  platform::script::StateDump dump(*engine_);
  platform::script::ScriptRunner runner(*engine_, host, dump);
  if (autoplay) runner.OutputFolder(engine_->Files().Path());
  AddAppScriptHooks(*this, host, dump, runner);
  // Added after the systems from Start, so its frame end comes after theirs. The engine owns it;
  // the pointer is only borrowed for the summary.
  FrameTimeRecorder* frames = autoplay ? engine_->AddSystem(std::make_unique<FrameTimeRecorder>()) : nullptr;
  int code = autoplay ? runner.RunText(text) : runner.RunFile(origin);
  // A stop signal overrides the runner's own result, even a 0, so a run cut short does not pass
  // for a finished one.
  if (StopSignal() != 0)
    code = StoppedExitCode();  // the script did not run to its end
  else if (code != 0)
    std::fprintf(stderr, "%s\n", runner.LastMessage().c_str());
  if (frames) {
    engine_->Files().Drain();  // the last pictures land before they are counted
    const std::string summary =
        AutoplaySummary({code, runner.StepsRun(), engine_->Files().Path()}, dump.Build(), frames->Summary());
    std::fputs(summary.c_str(), stdout);
    std::fflush(stdout);
  }
  return code;
}

int GameApp::RunWindowed() {
  while (!engine_->QuitRequested()) AdvanceFrame();
  return 0;  // a stop signal ends free play as closing the window does
}

// Stays true once a signal has come, but logs and asks to quit only if no quit was requested
// before.
bool GameApp::StopRequested() {
  const int signal = StopSignal();
  if (signal == 0) return false;
  if (!engine_->QuitRequested()) {
    platform::Log::Info("stopping: signal ", signal, " (", signal == SIGINT ? "SIGINT" : "SIGTERM", ")");
    engine_->Quit();
  }
  return true;
}

int GameApp::StoppedExitCode() const {
  std::fprintf(stderr, "fizzmug: stopped by signal %d before the run was done\n", StopSignal());
  // The shell's convention for a process ended by a signal: SIGINT (2) gives 130, SIGTERM (15)
  // gives 143.
  return 128 + StopSignal();
}

int GameApp::Run() {
  if (!options_.scriptFile.empty()) return RunScript("", options_.scriptFile);
  if (options_.autoplay) return RunScript(content::AutoplayScript(), "");
  if (options_.headless) {
    // Negative means --frames was not given; --frames 0 is kept and runs none.
    const int frames = options_.frames < 0 ? 600 : options_.frames;
    platform::Log::Info("headless: running ", frames, " frames");
    // The game may ask to quit before the count is reached, so the log line below reports the
    // engine's own frame count.
    for (int i = 0; i < frames && !engine_->QuitRequested(); ++i) AdvanceFrame();
    platform::Log::Info("ran ", engine_->GetTime().FrameCount(), " frames");
    return StopSignal() != 0 ? StoppedExitCode() : 0;
  }
  return RunWindowed();
}

}  // namespace app
