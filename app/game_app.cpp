#include "app/game_app.h"

#include "app/autoplay_summary.h"
#include "app/frame_time_recorder.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>

#include "app/desktop_help.h"
#include "app/desktop_play_area.h"
#include "app/game_script_host.h"
#include "app/pointer_bridge.h"
#include "app/process_dump.h"
#include "content/audio/register_audio_clips.h"
#include "content/classic/classic_content.h"
#include "content/game_content.h"
#include "core/util.h"
#include "gameplay/game_random.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/device/desktop_devices.h"
#include "platform/device/network_status.h"
#include "platform/input/input.h"
#include "platform/liquid/liquid_system.h"
#include "platform/physics/physics_system.h"
#include "platform/log/log.h"
#include "platform/render/render_system.h"
#include "platform/script/script_runner.h"
#include "platform/script/state_dump.h"
#include "platform/settings/settings.h"
#include "platform/store/sqlite_store.h"
#include "platform/ui/ui_event_system.h"

namespace app {
namespace {

std::string DefaultDataFolder() {
  if (char* pref = SDL_GetPrefPath("Fizzmug", "fizzmug")) {
    std::string path = pref;
    SDL_free(pref);
    return path;
  }
  return (std::filesystem::current_path() / "fizzmug-data").string();
}

}  // namespace

GameApp::GameApp(AppOptions options) : options_(std::move(options)) { Start(); }

GameApp::~GameApp() {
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
  settings.LoadFile(options_.settingsFile.empty() ? engine.Files().FullPath(platform::Settings::kFileName)
                                                  : options_.settingsFile);
  if (options_.seed) {
    settings.Set("game.seed", *options_.seed);
    Scrips::V2::GameRandom::Seed(*options_.seed);
  }

  engine.SetStore(platform::SqliteStore::Open(engine.Files().FullPath("prefs.db")));
  engine.SetClock(std::make_unique<platform::SystemLocalClock>());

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
  input->SetPointerSink(pointerBridge_.get());
  if (!options_.headless) input->OpenAccelerometer();
  UpdateScreenMetrics();

  auto* audio = engine.AddSystem(std::make_unique<platform::AudioSystem>(
      engine, options_.headless ? platform::AudioMode::Silent : platform::AudioMode::Device));
  content::RegisterAudioClips(*audio);
  platform::InstallDesktopDevices(engine);
  Util::SetReachabilityProvider([] {
    return platform::NetworkStatus::Current() != platform::NetworkReachability::NotReachable;
  });

  content::RegisterGameContent(engine, options_.headless);
  DesktopHelp::Add();
  std::string scene = options_.scene.empty() ? content::StartScene() : options_.scene;
  if (options_.classicLevel) scene = content::ApplyClassicLaunch(engine, *options_.classicLevel, options_.classicDrink);
  if (!engine.LoadSceneNow(scene)) engine.LoadSceneNow("Empty");
  lastCounter_ = SDL_GetPerformanceCounter();
}

void GameApp::UpdateScreenMetrics() {
  auto* input = platform::Input::Find();
  auto* render = platform::RenderSystem::Current();
  const platform::GraphicsDevice* device = render ? render->Device() : nullptr;
  if (!input || !device) return;
  const platform::SurfaceSize window = device->WindowSize(), pixels = device->DrawableSize();
  if (window.width <= 0 || window.height <= 0 || pixels.width <= 0 || pixels.height <= 0) return;
  // A window keeps the game portrait between bars; headless, the surface is the screen.
  const platform::RenderSystem::PixelArea area = device->IsHeadless() ? platform::RenderSystem::PixelArea{}
                                                                       : PortraitPlayArea(pixels);
  render->PlayArea(area);
  input->SetScreenMetrics({window.width, window.height, pixels.width, pixels.height, area.x, area.y, area.width,
                           area.height});
}

void GameApp::PumpWindowEvents() {
  if (options_.headless) return;
  auto* input = platform::Input::Find();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) engine_->Quit();
    if (input) input->HandleSdlEvent(event);
  }
  // The window's own numbers, not the events' guess: a resize we asked for
  // may already be in place, and high-density screens have their own scale.
  UpdateScreenMetrics();
}

void GameApp::AdvanceFrame() {
  const double step = 1.0 / engine_->GetTime().TargetFrameRate();
  if (options_.headless) {
    UpdateScreenMetrics();  // a test may have given the offscreen surface another shape
    engine_->Frame(step);
    return;
  }
  PumpWindowEvents();
  // A window keeps to the frame rate even where the swap does not wait.
  const uint64_t frequency = SDL_GetPerformanceFrequency();
  const double elapsed = double(SDL_GetPerformanceCounter() - lastCounter_) / double(frequency);
  if (elapsed < step) SDL_Delay(static_cast<uint32_t>((step - elapsed) * 1000));
  const uint64_t now = SDL_GetPerformanceCounter();
  const double delta = double(now - lastCounter_) / double(frequency);
  lastCounter_ = now;
  engine_->Frame(delta);
}

int GameApp::RunScript(const std::string& text, const std::string& origin) {
  const bool autoplay = origin.empty();
  GameScriptHost host(*this, autoplay ? engine_->Files().Path() : "");
  platform::script::StateDump dump(*engine_);
  platform::script::ScriptRunner runner(*engine_, host, dump);
  if (autoplay) runner.OutputFolder(engine_->Files().Path());
  content::AddGameScriptHooks(*engine_, dump, runner);
  AddProcessDumpSection(dump);
  dump.AddSection("desktop", [] {
    const DesktopHelp* help = DesktopHelp::Find();
    const platform::Input* input = platform::Input::Find();
    return platform::script::Json{{"helpOpen", help && help->IsOpen()},
                                  {"helpHint", help && help->HintShown()},
                                  {"motionAlternative", input && input->MotionAlternative()}};
  });
  FrameTimeRecorder* frames = autoplay ? engine_->AddSystem(std::make_unique<FrameTimeRecorder>()) : nullptr;
  const int code = autoplay ? runner.RunText(text) : runner.RunFile(origin);
  if (code != 0) std::fprintf(stderr, "%s\n", runner.LastMessage().c_str());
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
  return 0;
}

int GameApp::Run() {
  if (!options_.scriptFile.empty()) return RunScript("", options_.scriptFile);
  if (options_.autoplay) return RunScript(content::AutoplayScript(), "");
  if (options_.headless) {
    const int frames = options_.frames < 0 ? 600 : options_.frames;
    for (int i = 0; i < frames && !engine_->QuitRequested(); ++i) AdvanceFrame();
    platform::Log::Info("ran ", engine_->GetTime().FrameCount(), " frames");
    return 0;
  }
  return RunWindowed();
}

}  // namespace app
