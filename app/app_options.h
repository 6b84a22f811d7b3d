#pragma once
// The command line of the fizzmug executable.
#include <optional>
#include <string>

namespace app {

struct AppOptions {
  bool version = false;
  bool help = false;
  bool headless = false;
  bool autoplay = false;
  int frames = -1;      // headless: run this many frames and stop
  std::string dataDir;  // empty: the platform's preference folder
  std::string settingsFile;
  std::string scriptFile;
  std::string scene;  // start scene; empty: the game's own
  std::optional<unsigned> seed;
  std::optional<int> classicLevel;  // --classic LEVEL: open the classic mode at this level
  bool classicDrink = false;        // --drink: a drink level rather than a play level
  int width = 0, height = 0;        // --size WxH: the screen in pixels; 0: the game's default
};

// The largest screen side --size takes, in pixels.
inline constexpr int kMaxScreenSide = 8192;

struct ParsedOptions {
  AppOptions options;
  std::string error;  // empty when the command line was fine
};

ParsedOptions ParseOptions(int argc, const char* const* argv);
const char* Usage();

}  // namespace app
