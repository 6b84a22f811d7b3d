/*
 * Hosts one headless game, plays it by script text and keeps a record that can be played again.
 * Run hands its lines to the runner and the script file alike, while WaitUntil steps the frames
 * itself and afterwards writes a line standing for the wait. Both restart the frame clock before
 * the game moves.
 */
#include "tests/monkey/game_session.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "app/app_script_hooks.h"
#include "app/game_app.h"
#include "app/game_script_host.h"
#include "platform/core/engine.h"
#include "platform/script/expectation.h"
#include "platform/script/script_runner.h"
#include "tests/monkey/ad_watch.h"
#include "tests/monkey/frame_watch.h"

namespace monkey {

GameSession::GameSession(const SessionOptions& options) : script_(options.scriptFile, std::ios::trunc) {
  app::AppOptions game;
  game.headless = true;
  game.dataDir = options.dataDir;
  game.settingsFile = options.settingsFile;
  game.seed = options.gameSeed;
  // The watch on the log comes first: the start-up already logs requests.
  auto ads = std::make_unique<AdWatch>();
  app_ = std::make_unique<app::GameApp>(game);
  // The engine takes over the watches; the plain pointers kept here are good only while the app
  // lives.
  ads_ = app_->Engine().AddSystem(std::move(ads));
  frames_ = app_->Engine().AddSystem(std::make_unique<FrameWatch>(options.frameLimitSeconds));
  host_ = std::make_unique<app::GameScriptHost>(*app_);
  dump_ = std::make_unique<platform::script::StateDump>(app_->Engine());
  runner_ = std::make_unique<platform::script::ScriptRunner>(app_->Engine(), *host_, *dump_);
  app::AddAppScriptHooks(*app_, *host_, *dump_, *runner_);
}

GameSession::~GameSession() {
  // The runner was built on the host and the dump, and all three on the app, so each goes before
  // what it uses.
  runner_.reset();
  dump_.reset();
  host_.reset();
  app_.reset();
}

platform::Engine& GameSession::Engine() { return app_->Engine(); }

const std::string& GameSession::LastMessage() const { return runner_->LastMessage(); }

int GameSession::Run(const std::string& lines) {
  // Written and flushed before the lines run, so a kill in the middle of a command still leaves
  // that command in the file.
  script_ << lines << (lines.ends_with('\n') ? "" : "\n");
  script_.flush();
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);) ++lines_;
  frames_->Mark();
  return runner_->RunText(lines);
}

void GameSession::Note(const std::string& text) {
  script_ << "# " << text << "\n";
  script_.flush();
}

bool GameSession::WaitUntil(const std::string& path, const std::string& op, const std::string& value, double seconds) {
  // The runner's `until`: check, then a frame, up to the limit's frames.
  const int limit = static_cast<int>(seconds * Engine().GetTime().TargetFrameRate() + 0.5);
  frames_->Mark();
  for (int i = 0; i <= limit; ++i) {
    if (platform::script::Check(dump_->Build(), path, op, value).holds) {
      // If it held at the first check no frame was run, and a replay needs no line for it.
      if (i > 0) {
        std::ostringstream line;
        char limitText[32];
        std::snprintf(limitText, sizeof limitText, "%g", seconds);
        line << "until " << path << " " << op << " " << value << " " << limitText;
        script_ << line.str() << "\n";
        script_.flush();
        ++lines_;
      }
      return true;
    }
    if (Engine().QuitRequested()) break;
    host_->AdvanceFrame();
  }
  // When the time runs out, each of the limit + 1 checks was followed by a frame: 2 seconds at 60
  // frames a second give a limit of 120 and "frames 121".
  script_ << "frames " << limit + 1 << "\n";
  script_.flush();
  ++lines_;
  return false;
}

}  // namespace monkey
