// The game in a browser: the same app as the desktop's, but the browser owns
// the frame loop, so main sets the loop up and returns; the runtime stays.
// The page (index.html) mounts the saved data folder and passes the command
// line before this runs.
#include <emscripten.h>

#include <cstdio>
#include <memory>

#include "app/app_options.h"
#include "app/game_app.h"

namespace {

void Frame(void* game) { static_cast<app::GameApp*>(game)->AdvanceFrame(); }

}  // namespace

int main(int argc, char** argv) {
  app::ParsedOptions parsed = app::ParseOptions(argc, argv);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "fizzmug: %s\n", parsed.error.c_str());
    return 2;
  }
  // Lives as long as the page: the browser calls Frame until the tab closes.
  static std::unique_ptr<app::GameApp> game = std::make_unique<app::GameApp>(parsed.options);
  if (!parsed.options.scriptFile.empty()) {
    // A script plays on the virtual clock in one go (the page waits; tests
    // only), then the page reports how it ended and the game stays on screen.
    const int code = game->Run();
    EM_ASM({ if (Module.onScriptFinished) Module.onScriptFinished($0); }, code);
  }
  EM_ASM({ if (Module.onGameStarted) Module.onGameStarted(); });
  emscripten_set_main_loop_arg(Frame, game.get(), 0, false);
  return 0;
}
