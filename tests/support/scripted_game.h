#pragma once
// The whole game, headless, in this process and driven by the script
// language: the game app on a fresh data folder, its script host, the state
// dump and a runner with every verb and section `fizzmug --script` has. Tests
// that play the real game through scripts and then look inside it share it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app_options.h"
#include "app/app_script_hooks.h"
#include "app/game_app.h"
#include "app/game_script_host.h"
#include "platform/script/script_runner.h"
#include "platform/script/state_dump.h"
#include "tests/support/temp_folder.h"

namespace test_support {

class ScriptedGame {
 public:
  // `scene`: the scene to start in instead of the game's own start.
  explicit ScriptedGame(unsigned seed = 7, std::string scene = {}) {
    app::AppOptions options;
    options.headless = true;
    options.dataDir = data_.Path();
    options.seed = seed;
    if (!scene.empty()) options.scene = std::move(scene);
    app_ = std::make_unique<app::GameApp>(options);
    host_ = std::make_unique<app::GameScriptHost>(*app_);
    dump_ = std::make_unique<platform::script::StateDump>(app_->Engine());
    runner_ = std::make_unique<platform::script::ScriptRunner>(app_->Engine(), *host_, *dump_);
    runner_->OutputFolder(data_.Path());
    app::AddAppScriptHooks(*app_, *host_, *dump_, *runner_);
  }
  // The runner and the hooks go before the game they point into.
  ~ScriptedGame() {
    runner_.reset();
    dump_.reset();
    host_.reset();
    app_.reset();
  }
  ScriptedGame(const ScriptedGame&) = delete;
  ScriptedGame& operator=(const ScriptedGame&) = delete;

  // Plays the lines; a failed expectation or a script error fails the test.
  void Run(const std::string& script) { ASSERT_EQ(runner_->RunText(script), 0) << runner_->LastMessage(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app_->AdvanceFrame();
  }

  app::GameApp& App() { return *app_; }
  app::GameScriptHost& Host() { return *host_; }
  platform::script::StateDump& Dump() { return *dump_; }
  platform::script::ScriptRunner& Runner() { return *runner_; }
  const std::string& DataPath() const { return data_.Path(); }

 private:
  platform::testkit::TempFolder data_;
  std::unique_ptr<app::GameApp> app_;
  std::unique_ptr<app::GameScriptHost> host_;
  std::unique_ptr<platform::script::StateDump> dump_;
  std::unique_ptr<platform::script::ScriptRunner> runner_;
};

}  // namespace test_support
