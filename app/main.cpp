// The game's entry point: reads the command line and runs the game.
#include <cstdio>

#include "app/app_options.h"
#include "app/game_app.h"
#include "app/stop_signals.h"
#include "version.h"

int main(int argc, char** argv) {
  app::ParsedOptions parsed = app::ParseOptions(argc, argv);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "fizzmug: %s\n%s", parsed.error.c_str(), app::Usage());
    return 2;
  }
  if (parsed.options.version) {
    std::printf("fizzmug %s\n", FIZZMUG_VERSION);
    return 0;
  }
  if (parsed.options.help) {
    std::fputs(app::Usage(), stdout);
    return 0;
  }
  app::InstallStopSignals();
  app::GameApp game(parsed.options);
  return game.Run();
}
