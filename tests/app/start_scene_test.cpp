// The launch's first scene: a name that is no scene, from --scene or from the
// settings file, opened an empty black screen; the game's own start opens
// instead, and the log says why.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "tests/support/temp_folder.h"

using namespace platform;

namespace {

struct Launch {
  const char* name;
  const char* sceneOption;   // --scene; empty: none
  const char* settingScene;  // game.startScene in settings.json; empty: no file
  const char* opens;
  const char* logged;  // a part of the error line; empty: no error
};

class StartSceneTest : public ::testing::TestWithParam<Launch> {
 protected:
  void SetUp() override {
    Log::SetSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }
  void TearDown() override { Log::SetSink(nullptr); }

  testkit::TempFolder data;
  std::vector<std::string> errors;
};

TEST_P(StartSceneTest, OpensARegisteredScene) {
  const Launch& launch = GetParam();
  if (*launch.settingScene)
    std::ofstream(data.File("settings.json")) << R"({"game": {"startScene": ")" << launch.settingScene << "\"}}";
  app::AppOptions options;
  options.headless = true;
  options.dataDir = data.Path();
  options.scene = launch.sceneOption;
  app::GameApp game(options);
  EXPECT_EQ(game.Engine().ActiveSceneName(), launch.opens);
  bool logged = false;
  for (const auto& line : errors) logged = logged || (*launch.logged && line.find(launch.logged) != std::string::npos);
  EXPECT_EQ(logged, *launch.logged != '\0') << ::testing::PrintToString(errors);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartSceneTest,
    ::testing::Values(Launch{"UnknownSceneOption", "Nowhere", "", "Home_halo",
                             "--scene names no scene ('Nowhere'); starting at the game's own start, Home_halo"},
                      Launch{
                          "UnknownSetting", "", "Nowhere", "Home_halo",
                          "the setting game.startScene names no scene ('Nowhere'); starting at the game's own start"},
                      Launch{"KnownSceneOption", "Empty", "", "Empty", ""},
                      Launch{"KnownSetting", "", "GamePlay", "GamePlay", ""}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
