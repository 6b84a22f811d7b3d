/*
 * Finds, for the objects the UI would let a player press now, the names a script can use for them.
 * The paths of the live objects under every root are gathered first; then each pressable's path is
 * cut to the shortest tail that matches exactly one of them. The matching has to agree with the
 * script host's, or a recorded press could reach another object.
 */
#include "tests/monkey/control_names.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_event_system.h"

namespace monkey {
namespace {

void CollectPaths(const platform::GameObject& o, std::vector<std::string>& paths) {
  // Ends the walk for the whole subtree, so nothing below an inactive or dying object makes a name
  // ambiguous.
  if (!o.ActiveInHierarchy() || o.IsDestroyPending()) return;
  paths.push_back(o.Path());
  for (size_t i = 0; i < o.ChildCount(); ++i) CollectPaths(*o.Child(i), paths);
}

// How the script host matches a name (see app/game_script_host.cpp).
bool Matches(const std::string& path, const std::string& name) {
  if (name.find('/') == std::string::npos) {
    const size_t slash = path.rfind('/');
    return path.compare(slash == std::string::npos ? 0 : slash + 1, std::string::npos, name) == 0;
  }
  // The added slash lets "B/C" match "A/B/C" but not "A/XB/C"; the size test keeps the subtraction
  // from wrapping.
  return path == name ||
         (path.size() > name.size() && path.compare(path.size() - name.size() - 1, std::string::npos, "/" + name) == 0);
}

bool Speakable(const std::string& name) { return !name.empty() && name.find_first_of("\"\n") == std::string::npos; }

}  // namespace

std::string ScriptWord(const std::string& text) {
  if (text.find_first_of(" \t#") == std::string::npos) return text;
  return "\"" + text + "\"";
}

std::vector<Control> PressableControls() {
  auto* ui = platform::ui::UiEventSystem::Find();
  if (!ui) return {};
  std::vector<std::string> paths;
  platform::Engine::Current().ForEachRoot([&](const platform::GameObject& root) { CollectPaths(root, paths); });

  std::vector<Control> out;
  for (const auto& pressable : ui->Pressables()) {
    const platform::GameObject& o = *pressable.object;
    if (!Speakable(o.Name()) || o.Name().find('/') != std::string::npos) continue;
    const std::string path = o.Path();
    // Tails of the path, shortest first: "C", "B/C", "A/B/C".
    for (size_t from = path.size();;) {
      // For "A/B/C" the slash is found at 3, then at 1, then not at all, giving "C", "B/C" and the
      // whole path. At 0 there is nothing left to search, and from - 1 would wrap.
      const size_t slash = from == 0 ? std::string::npos : path.rfind('/', from - 1);
      const std::string tail = slash == std::string::npos ? path : path.substr(slash + 1);
      const auto count =
          std::count_if(paths.begin(), paths.end(), [&](const std::string& p) { return Matches(p, tail); });
      // Two siblings with the same path still count 2 at the full path, so neither gets a name.
      if (count == 1) {
        out.push_back({ScriptWord(tail), path});
        break;
      }
      if (slash == std::string::npos) break;
      from = slash;
    }
  }
  return out;
}

}  // namespace monkey
