#pragma once
// Finding objects of a running scene by name and pressing controls where a
// player would, for the fixtures that drive a whole screen.
#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_event_system.h"

namespace test_support {

// `o` or its first descendant named `name`, leaving out objects on their way out.
inline platform::GameObject* FindIn(platform::GameObject& o, const std::string& name) {
  if (o.Name() == name && !o.IsDestroyPending()) return &o;
  for (size_t i = 0; i < o.ChildCount(); ++i)
    if (platform::GameObject* f = FindIn(*o.Child(i), name)) return f;
  return nullptr;
}

// By name, or by a path "Parent/Child" whose first part is found by name.
inline platform::GameObject* FindObject(platform::Engine& engine, const std::string& path) {
  const size_t slash = path.find('/');
  const std::string first = path.substr(0, slash);
  platform::GameObject* found = nullptr;
  engine.ForEachRoot([&](platform::GameObject& root) {
    if (!found) found = FindIn(root, first);
  });
  if (found && slash != std::string::npos) found = found->FindChild(path.substr(slash + 1));
  return found;
}

// Puts a finger down on `control` where a player would; where it went, or
// nothing when the control is missing or cannot be pressed.
inline std::optional<platform::Vec2> PressDown(platform::ui::UiEventSystem& ui, platform::GameObject* control) {
  if (!control) return std::nullopt;
  std::optional<platform::Vec2> point = ui.PressPoint(*control);
  if (point) ui.PointerDown(*point);
  return point;
}

}  // namespace test_support
