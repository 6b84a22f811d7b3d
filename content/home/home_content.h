#pragma once
// What the launch and the home screen register with the engine, and what
// they add to the scripts.
namespace platform {
class Engine;
namespace script {
class StateDump;
class ScriptRunner;
}  // namespace script
}  // namespace platform

namespace content {

// The home art, the demo-cup and rating-popup templates, the "Home_halo"
// scene and the default settings of the reminders. Call it before any
// content that registers a stand-in "StarsPopup".
void RegisterHome(platform::Engine& engine);

// Dump sections `loading` (the logo overlay), `consent`, `appOpen` and
// `notifications` (the schedule with fire times), and the verb
// `sdk-startup ...` that answers the start-up's SDK questions.
void AddStartupScriptHooks(platform::script::StateDump& dump, platform::script::ScriptRunner& runner);

}  // namespace content
