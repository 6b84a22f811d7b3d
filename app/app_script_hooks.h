#pragma once
// Everything a script can say to the whole game: the content's verbs and
// dump sections, the process's memory, the desktop help, and the app's own
// verbs (`swipe`, `kill`). `fizzmug --script` and every in-process driver of
// the game (the random player, tests) install the same set, so a script
// they write plays the same in `fizzmug`.
namespace platform::script {
class ScriptRunner;
class StateDump;
}  // namespace platform::script

namespace app {

class GameApp;
class GameScriptHost;

void AddAppScriptHooks(GameApp& app, GameScriptHost& host, platform::script::StateDump& dump,
                       platform::script::ScriptRunner& runner);

}  // namespace app
