/*
 * Carries out script commands on the running game, finding controls by name and sending pointer
 * events to the UI event system. A press resolves its name to exactly one active object, asks the
 * UI for a point on it and keeps that point under the name until the release. Pointer commands
 * return an empty string on success and the reason on failure. A drag runs frames itself; a press,
 * release or click leaves that to the caller.
 */
#include "app/game_script_host.h"

#include <vector>

#include "app/game_app.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/device/network_status.h"
#include "platform/input/input.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_event_system.h"

namespace app {
namespace {

// Scripts press with their own pointer, so a mouse in the window cannot interfere.
constexpr int kScriptPointer = 90;

// A name with a slash must match whole trailing parts of the path: "Popup/Close" matches
// "Root/Popup/Close" but not "Root/BigPopup/Close". The size test keeps the start position from
// wrapping below zero.
bool Matches(const platform::GameObject& o, const std::string& name) {
  if (name.find('/') == std::string::npos) return o.Name() == name;
  const std::string path = o.Path();
  return path == name ||
         (path.size() > name.size() && path.compare(path.size() - name.size() - 1, std::string::npos, "/" + name) == 0);
}

void Collect(platform::GameObject& o, const std::string& name, std::vector<platform::GameObject*>& out) {
  // An inactive or dying object ends the walk here, so its children are not searched either.
  if (!o.ActiveInHierarchy() || o.IsDestroyPending()) return;
  if (Matches(o, name)) out.push_back(&o);
  for (size_t i = 0; i < o.ChildCount(); ++i) Collect(*o.Child(i), name, out);
}

}  // namespace

void GameScriptHost::AdvanceFrame() { app_.AdvanceFrame(); }

platform::GameObject* GameScriptHost::FindControl(const std::string& name, std::string& why) const {
  std::vector<platform::GameObject*> found;
  app_.Engine().ForEachRoot(
      [&](const platform::GameObject& root) { Collect(const_cast<platform::GameObject&>(root), name, found); });
  if (found.empty()) {
    why = "no active object named '" + name + "'";
    return nullptr;
  }
  // Two matches are refused rather than the first one taken, so a script cannot press the wrong
  // control unnoticed.
  if (found.size() > 1) {
    why = "'" + name + "' names " + std::to_string(found.size()) + " active objects (" + found[0]->Path() + ", " +
          found[1]->Path() + (found.size() > 2 ? ", ..." : "") + "); use a path Parent/Child";
    return nullptr;
  }
  return found.front();
}

std::string GameScriptHost::PointerAt(const std::string& name, bool down) {
  auto* ui = platform::ui::UiEventSystem::Find();
  if (!ui) return "the game has no UI to press";
  if (!down) {
    auto it = pressedAt_.find(name);
    if (it == pressedAt_.end()) return "'" + name + "' is not pressed";
    // Copied before the erase, which invalidates the iterator. The release goes to the point of
    // the press, so the control need not be found again and may have moved or gone since.
    const platform::Vec2 at = it->second;
    pressedAt_.erase(it);
    ui->PointerUp(at, kScriptPointer);
    return "";
  }
  std::string why;
  platform::GameObject* control = FindControl(name, why);
  if (!control) return why;
  auto point = ui->PressPoint(*control, &why);
  if (!point) return "'" + name + "' cannot be pressed: " + why;
  pressedAt_[name] = *point;
  ui->PointerDown(*point, kScriptPointer);
  return "";
}

std::string GameScriptHost::Press(const std::string& name) { return PointerAt(name, true); }
std::string GameScriptHost::Release(const std::string& name) { return PointerAt(name, false); }

std::string GameScriptHost::Click(const std::string& name) {
  // A failed press returns before the release, which would otherwise hide the real reason behind
  // "is not pressed".
  if (std::string error = PointerAt(name, true); !error.empty()) return error;
  return PointerAt(name, false);
}

std::string GameScriptHost::Drag(const std::string& name, platform::Vec2 delta, int frames) {
  auto* ui = platform::ui::UiEventSystem::Find();
  if (!ui) return "the game has no UI to press";
  std::string why;
  platform::GameObject* control = FindControl(name, why);
  if (!control) return why;
  const auto from = ui->PressPoint(*control, &why);
  if (!from) return "'" + name + "' cannot be pressed: " + why;
  ui->PointerDown(*from, kScriptPointer);
  // Each frame runs before its move, so the press gets a frame at the starting point. With 4
  // frames and a delta of 100 the moves land at 25, 50, 75 and 100; with 0 frames the loop and its
  // division are skipped.
  for (int i = 1; i <= frames; ++i) {
    AdvanceFrame();
    ui->PointerMove(*from + delta * (static_cast<float>(i) / static_cast<float>(frames)), kScriptPointer);
  }
  ui->PointerUp(*from + delta, kScriptPointer);
  return "";
}

void GameScriptHost::SetAcceleration(platform::Vec3 g) {
  if (auto* input = platform::Input::Find()) input->SetAcceleration(g);
}

void GameScriptHost::Shake() {
  if (auto* input = platform::Input::Find()) input->InjectShake();
}

void GameScriptHost::SetNetwork(bool online) {
  if (auto* network = platform::NetworkStatus::Find()) network->SetOnline(online);
}

bool GameScriptHost::Screenshot(const std::string& path) {
  auto* render = platform::RenderSystem::Current();
  return render && render->Screenshot(path);
}

}  // namespace app
