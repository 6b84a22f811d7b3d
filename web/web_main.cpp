// The game in a browser: the same app as the desktop's, but the browser owns
// the frame loop, so main sets the loop up and returns; the runtime stays.
// The page (index.html) mounts the saved data folder and passes the command
// line before this runs.
#include <cstdio>
#include <memory>
#include <string>

#include <emscripten.h>
#include <emscripten/threading.h>

#include "app/app_options.h"
#include "app/game_app.h"
#include "content/game_content.h"
#include "content/screen_dump.h"
#include "platform/core/engine.h"
#include "platform/core/system.h"
#include "platform/render/render_system.h"
#include "platform/script/state_dump.h"
#include "web/bench/heaviest_frame_page.h"
#include "web/browser_devices.h"
#include "web/storage_sync.h"

namespace {

app::GameApp* g_game = nullptr;

// A worker thread's file access runs on the main thread, which takes such
// calls only while it waits or between the browser's frames. A script plays
// many frames without returning to the browser, so each frame takes them
// here; otherwise a picture read on the worker would wait for the script's end.
class WorkerCallsPump : public platform::System {
 public:
  void FrameBegin() override { emscripten_main_thread_process_queued_calls(); }
};

// Called on every animation frame of the page. A screen faster than the
// game's frame rate (a 120 Hz phone) skips the animation frames that come
// early, so the game keeps its own rate without waiting in a frame; the
// slack takes the jitter of the browser's timestamps.
void Frame(void* game) {
  auto& app = *static_cast<app::GameApp*>(game);
  static double last = 0;
  const double now = emscripten_get_now();
  const double stepMs = 1000.0 / app.Engine().GetTime().TargetFrameRate();
  constexpr double kSlackMs = 2.0;
  if (last != 0 && now - last < stepMs - kSlackMs) return;
  // Counted from when the frame was due, so a 90 Hz screen still gives 60;
  // after a pause (a hidden tab) it starts afresh.
  last = (last == 0 || now - last > 2 * stepMs) ? now : last + stepMs;
  app.AdvanceFrame();
}

}  // namespace

// The scene on screen, for the page's tests ("" before the game starts).
extern "C" EMSCRIPTEN_KEEPALIVE const char* fizzmug_active_scene() {
  static std::string name;
  name = g_game ? g_game->Engine().ActiveSceneName() : "";
  return name.c_str();
}

// The page's play area changed (a resize, the phone turned): the screen in
// the screen's own pixels; the game lays itself out again on its next frame.
extern "C" EMSCRIPTEN_KEEPALIVE void fizzmug_resize(int width, int height) {
  if (auto* render = platform::RenderSystem::Current()) render->ScreenSize({width, height});
}

// The screen part of the state dump (the scene, the screen's size, every
// object with its rect), as JSON text, for the page's tests outside a script.
extern "C" EMSCRIPTEN_KEEPALIVE const char* fizzmug_screen_dump() {
  static std::string text;
  if (!g_game) return "{}";
  platform::script::StateDump dump(g_game->Engine());
  content::AddScreenDump(dump);
  text = dump.Build().dump();
  return text.c_str();
}

namespace {

// How a script's run ended, for the page (index.html?script=).
void ReportScriptEnd(int code) {
  // The block is JavaScript, which the C++ layout would break.
  // clang-format off
  EM_ASM({ if (Module.onScriptFinished) Module.onScriptFinished($0); }, code);
  // clang-format on
}

}  // namespace

int main(int argc, char** argv) {
  // The page's timing mode plays no game of its own (index.html?heaviest=).
  if (argc >= 3 && std::string(argv[1]) == "--heaviest-frame") {
    const int code = web::TimeHeaviestFrames(argv[2], argc >= 4 ? argv[3] : nullptr);
    ReportScriptEnd(code);
    return code;
  }
  app::ParsedOptions parsed = app::ParseOptions(argc, argv);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "fizzmug: %s\n", parsed.error.c_str());
    // The page reports it as a script's end would, not by waiting forever.
    ReportScriptEnd(2);
    return 2;
  }
  if (const std::string why = content::LoadGameData(); !why.empty()) {
    std::fprintf(stderr, "fizzmug: the game's data cannot be played: %s\n", why.c_str());
    ReportScriptEnd(3);
    return 3;
  }
  // Lives as long as the page: the browser calls Frame until the tab closes.
  static std::unique_ptr<app::GameApp> game =
      std::make_unique<app::GameApp>(parsed.options, web::InstallBrowserDevices);
  g_game = game.get();
#if defined(__EMSCRIPTEN_PTHREADS__)
  game->Engine().AddSystem(std::make_unique<WorkerCallsPump>());
#endif
  game->Engine().AddSystem(std::make_unique<web::StorageSync>(game->Engine().Files().Path()));
  if (!parsed.options.scriptFile.empty() || parsed.options.autoplay) {
    // A script plays on the virtual clock in one go (the page waits; tests
    // only), then the page reports how it ended and the game stays on screen.
    const int code = game->Run();
    ReportScriptEnd(code);
  }
  // The block is JavaScript, which the C++ layout would break.
  // clang-format off
  EM_ASM({ if (Module.onGameStarted) Module.onGameStarted(); });
  // clang-format on
  emscripten_set_main_loop_arg(Frame, game.get(), 0, false);
  return 0;
}
