#include "app/script_input_verbs.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/key_names.h"
#include "platform/render/render_system.h"
#include "platform/script/script_numbers.h"
#include "platform/script/script_runner.h"

namespace app {
namespace {

using Args = std::vector<std::string>;
using platform::script::CheckNumber;
using platform::script::NumberLimits;
using platform::script::ReadNumber;

// A drag has its own pointer, apart from the mouse in the window and from
// the presses of `press` and `click`.
constexpr int kDragPointer = 91;
// Well past any screen, and a point off the screen is a fair test of a drag.
constexpr NumberLimits kScreenPixels{-100000, 100000, "pixels"};

std::string CheckKey(const Args& a) {
  if (!platform::KeyFromName(a[0])) return "no key named '" + a[0] + "'";
  if (a[1] != "down" && a[1] != "up") return "a key goes 'down' or 'up', not '" + a[1] + "'";
  return "";
}

std::string CheckDrag(const Args& a) {
  for (size_t i = 0; i < 4; ++i)
    if (std::string why = CheckNumber(a[i], kScreenPixels); !why.empty()) return why;
  return CheckNumber(a[4], platform::script::kSeconds);
}

// Script points run from the top left, as the dump's rects do; the input
// layer's from the bottom left.
platform::Vec2 ToInput(double x, double y) {
  const platform::RenderSystem* render = platform::RenderSystem::Current();
  const float height = render ? static_cast<float>(render->ScreenSize().height) : 1920.f;
  return {static_cast<float>(x), height - static_cast<float>(y)};
}

}  // namespace

void AddScriptInputVerbs(platform::script::ScriptRunner& runner, platform::script::ScriptHost& host) {
  runner.AddVerb(
      {"key", 2, 2, "key NAME down|up"},
      [](const platform::script::Command& c) -> std::string {
        platform::Input* input = platform::Input::Find();
        if (!input) return "the game has no input to press keys on";
        input->InjectKey(*platform::KeyFromName(c.args[0]), c.args[1] == "down");
        return "";
      },
      CheckKey);
  runner.AddVerb(
      {"drag", 5, 5, "drag X1 Y1 X2 Y2 SECONDS"},
      [&host](const platform::script::Command& c) -> std::string {
        platform::Input* input = platform::Input::Find();
        if (!input) return "the game has no input to drag on";
        auto number = [&](size_t i) {
          return ReadNumber(c.args[i], i < 4 ? kScreenPixels : platform::script::kSeconds).value_or(0);
        };
        const platform::Vec2 from = ToInput(number(0), number(1)), to = ToInput(number(2), number(3));
        const double seconds = number(4);
        const double rate = platform::Engine::Current().GetTime().TargetFrameRate();
        const long long steps = std::max<long long>(1, std::llround(seconds * rate));
        // Pressed for a frame, moved a step a frame, let go where it ends
        // and one frame more, so the release has landed when the line ends.
        input->InjectPointer(platform::PointerPhase::Down, from, kDragPointer);
        host.AdvanceFrame();
        for (long long i = 1; i <= steps; ++i) {
          const float t = static_cast<float>(i) / static_cast<float>(steps);
          input->InjectPointer(platform::PointerPhase::Move, from + (to - from) * t, kDragPointer);
          host.AdvanceFrame();
        }
        input->InjectPointer(platform::PointerPhase::Up, to, kDragPointer);
        host.AdvanceFrame();
        return "";
      },
      CheckDrag);
}

}  // namespace app
