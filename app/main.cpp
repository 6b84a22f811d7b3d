// The game's entry point: reads the command line and runs the game.
#include <cstdio>
#include <string>

#include "app/app_options.h"
#include "app/game_app.h"
#include "app/stop_signals.h"
#include "content/game_content.h"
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
  // Shipped with the game, the data can only be broken by an edit: better a
  // clear refusal than a drink screen with no cup to choose.
  if (const std::string why = content::LoadGameData(); !why.empty()) {
    std::fprintf(stderr, "fizzmug: the game's data cannot be played: %s\n", why.c_str());
    return 3;
  }
  app::InstallStopSignals();
  app::GameApp game(parsed.options);
  return game.Run();
}
