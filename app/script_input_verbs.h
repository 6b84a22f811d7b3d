#pragma once
// Script verbs for what a player does with the keyboard and the mouse:
//   key NAME down|up            a key, as the window would hand it over
//   drag X1 Y1 X2 Y2 SECONDS    a pointer pressed at X1 Y1 (screen pixels
//                               from the top left), moved over SECONDS and
//                               let go at X2 Y2
// Both go through platform::Input like real events, so a drag reaches the UI
// (a scrolling panel) or, on a free spot, the motion alternative.
namespace platform::script {
class ScriptRunner;
class ScriptHost;
}  // namespace platform::script

namespace app {

void AddScriptInputVerbs(platform::script::ScriptRunner& runner, platform::script::ScriptHost& host);

}  // namespace app
