#include "app/app_script_hooks.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <signal.h>

#include "app/desktop_help.h"
#include "app/game_app.h"
#include "app/game_script_host.h"
#include "app/process_dump.h"
#include "app/script_input_verbs.h"
#include "content/game_content.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/script/script_parser.h"
#include "platform/script/script_runner.h"
#include "platform/script/state_dump.h"

namespace app {
namespace {

// A swipe longer than this is not a gesture but a stuck finger.
constexpr double kLongestSwipeSeconds = 60;
// Further than a few screens is no swipe a finger makes.
constexpr double kFarthestSwipePixels = 20000;

std::string SwipeVerb(GameApp& app, GameScriptHost& host, const platform::script::Command& c) {
  for (size_t i = 1; i < 4; ++i)
    if (!platform::script::IsNumber(c.args[i])) return "'" + c.args[i] + "' is not a number";
  const double dx = std::strtod(c.args[1].c_str(), nullptr), dy = std::strtod(c.args[2].c_str(), nullptr);
  const double seconds = std::strtod(c.args[3].c_str(), nullptr);
  if (!std::isfinite(dx) || !std::isfinite(dy) || std::abs(dx) > kFarthestSwipePixels ||
      std::abs(dy) > kFarthestSwipePixels)
    return "a swipe moves at most " + std::to_string(static_cast<int>(kFarthestSwipePixels)) + " pixels each way";
  if (!(seconds >= 0 && seconds <= kLongestSwipeSeconds))
    return "a swipe takes 0 to " + std::to_string(static_cast<int>(kLongestSwipeSeconds)) + " seconds";
  const int frames = std::max(1, static_cast<int>(seconds * app.Engine().GetTime().TargetFrameRate() + 0.5));
  return host.Drag(c.args[0], {static_cast<float>(dx), static_cast<float>(dy)}, frames);
}

// How far the main camera draws the world turned for the desktop's tilt.
double ViewTurnDegrees() {
  const platform::Camera* camera = platform::Camera::Main();
  return camera ? std::round(camera->DrawTurnDegrees() * 10) / 10 : 0.0;
}

}  // namespace

void AddAppScriptHooks(GameApp& app, GameScriptHost& host, platform::script::StateDump& dump,
                       platform::script::ScriptRunner& runner) {
  content::AddGameScriptHooks(app.Engine(), dump, runner);
  AddScriptInputVerbs(runner, host);
  AddProcessDumpSection(dump);
  dump.AddSection("desktop", [] {
    const DesktopHelp* help = DesktopHelp::Find();
    const platform::Input* input = platform::Input::Find();
    return platform::script::Json{{"helpOpen", help && help->IsOpen()},
                                  {"helpHint", help && help->HintShown()},
                                  {"motionAlternative", input && input->MotionAlternative()},
                                  {"viewTurnDegrees", ViewTurnDegrees()}};
  });
  runner.AddVerb({"swipe", 4, 4, "swipe NAME DX DY SECONDS"},
                 [&app, &host](const platform::script::Command& c) { return SwipeVerb(app, host, c); });
  // The way the system ends an app: at once, nothing saved or closed. A
  // script that reproduces a killed run ends with it.
  runner.AddVerb({"kill", 0, 0, "kill"}, [](const platform::script::Command&) -> std::string {
    std::fflush(nullptr);
    raise(SIGKILL);
    return "the process outlived SIGKILL";
  });
}

}  // namespace app
