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

// Whether `path` is in the running scenes and shown.
inline bool Shown(platform::Engine& engine, const std::string& path) {
  platform::GameObject* o = FindObject(engine, path);
  return o && o->ActiveInHierarchy();
}

// One finger on a running screen, for the fixtures that drive a whole one:
// it presses where a player would and lifts where it went down.
class Finger {
 public:
  explicit Finger(platform::Engine& engine) : engine_(engine) {}

  // False when `path` is missing or cannot be pressed now.
  bool Down(const std::string& path) {
    const auto point = PressDown(Ui(), FindObject(engine_, path));
    if (point) pressedAt_ = *point;
    return point.has_value();
  }
  void Up() { Ui().PointerUp(pressedAt_); }
  // A press, its release and the frame that answers it.
  bool Click(const std::string& path) {
    if (!Down(path)) return false;
    Up();
    engine_.RunFrames(1);
    return true;
  }

 private:
  platform::ui::UiEventSystem& Ui() const { return *engine_.GetSystem<platform::ui::UiEventSystem>(); }

  platform::Engine& engine_;
  platform::Vec2 pressedAt_{};
};

}  // namespace test_support
