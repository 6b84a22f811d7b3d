#pragma once
// Everything the game registers with the engine at start: scenes, templates,
// catalogues and art, the script hooks, and the built-in autoplay script.
#include <string>

namespace platform {
class Engine;
class Settings;
namespace script {
class StateDump;
class ScriptRunner;
}  // namespace script
}  // namespace platform

namespace content {

void RegisterSettingsDefaults(platform::Settings& settings);
// Reads the game's data files (data/, built into the game) once, logging
// every problem with its file and entry. Returns why the game cannot be
// played with them (no cup, no tap), or "" when it can.
std::string LoadGameData();
void RegisterGameContent(platform::Engine& engine, bool headless);
// The scene the game opens with (the setting `game.startScene`).
std::string StartScene();
// The game's own start, where the setting names no scene.
inline constexpr const char* kOwnStartScene = "Home_halo";
void AddGameScriptHooks(platform::Engine& engine, platform::script::StateDump& dump,
                        platform::script::ScriptRunner& runner);
// The script `fizzmug --autoplay` plays; screenshots go into the data folder.
const std::string& AutoplayScript();

}  // namespace content
