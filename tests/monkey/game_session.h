#pragma once
// One life of the game in this process, driven through the script driver
// exactly as `fizzmug --script` drives it: every command the player gives
// is a script line, run by the same runner with the same verbs and written
// to the life's script file (flushed at once, so a kill leaves it whole up
// to the kill). That file is the reproduction.
#include <fstream>
#include <memory>
#include <string>

#include "platform/script/state_dump.h"

namespace app {
class GameApp;
class GameScriptHost;
}  // namespace app

namespace platform::script {
class ScriptRunner;
}

namespace monkey {

class AdWatch;
class FrameWatch;

struct SessionOptions {
  std::string dataDir, settingsFile, scriptFile;
  unsigned gameSeed = 1;
  double frameLimitSeconds = 1;
};

class GameSession {
 public:
  explicit GameSession(const SessionOptions& options);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Runs script lines (one command a line) and records them; the runner's
  // exit code (0, 1 a failed expectation, 2 a script error).
  int Run(const std::string& lines);
  // A note in the script (a comment line), for whoever reads it.
  void Note(const std::string& text);
  // Frames until `path op value` holds, at most `seconds`: recorded as an
  // `until` line when it came to hold, else as the frames it ran.
  bool WaitUntil(const std::string& path, const std::string& op, const std::string& value, double seconds);

  platform::script::Json Dump() const { return dump_->Build(); }
  const std::string& LastMessage() const;
  platform::Engine& Engine();
  FrameWatch& Frames() { return *frames_; }
  AdWatch& Ads() { return *ads_; }
  size_t LinesRun() const { return lines_; }

 private:
  std::ofstream script_;
  std::unique_ptr<app::GameApp> app_;
  std::unique_ptr<app::GameScriptHost> host_;
  std::unique_ptr<platform::script::StateDump> dump_;
  std::unique_ptr<platform::script::ScriptRunner> runner_;
  FrameWatch* frames_ = nullptr;
  AdWatch* ads_ = nullptr;
  size_t lines_ = 0;
};

}  // namespace monkey
