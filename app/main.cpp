// The game's entry point: parses the command line and runs the frame loop.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/empty_scene.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "version.h"

namespace {

void PrintUsage() {
  std::puts("usage: fizzmug [--version] [--headless] [--frames N] [--data-dir DIR]");
}

}  // namespace

int main(int argc, char** argv) {
  bool headless = false;
  int frames = -1;
  std::string dataDir;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "fizzmug: %s needs a value\n", argv[i]);
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--version") {
      std::printf("fizzmug %s\n", FIZZMUG_VERSION);
      return 0;
    } else if (arg == "--headless") {
      headless = true;
    } else if (arg == "--frames") {
      frames = std::atoi(value().c_str());
    } else if (arg == "--data-dir") {
      dataDir = value();
    } else if (arg == "--help" || arg == "-h") {
      PrintUsage();
      return 0;
    } else {
      std::fprintf(stderr, "fizzmug: unknown option %s\n", argv[i]);
      PrintUsage();
      return 2;
    }
  }
  (void)headless;

  platform::EngineConfig config;
  config.dataFolder = dataDir;
  platform::Engine engine(config);
  content::RegisterEmptyScene(engine);
  engine.LoadSceneNow("Empty");
  engine.RunFrames(frames < 0 ? 60 : frames);
  platform::Log::Info("ran ", engine.GetTime().FrameCount(), " frames");
  return 0;
}
