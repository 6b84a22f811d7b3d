#pragma once
// A script host over a test engine: frames on the virtual clock, presses
// through the UI event system on named controls, the device acceleration
// through the input service, screenshots from the render system. It does
// what the game's own host does, so a script that passes here passes in
// `fizzmug --headless --script` too.
#include <map>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/render/render_system.h"
#include "platform/script/script_host.h"
#include "platform/ui/ui_event_system.h"

namespace test_support {

class SceneScriptHost final : public platform::script::ScriptHost {
 public:
  explicit SceneScriptHost(platform::Engine& engine) : engine_(engine) {}

  void AdvanceFrame() override { engine_.Frame(1.0 / engine_.GetTime().TargetFrameRate()); }
  std::string Press(const std::string& name) override { return Pointer(name, true); }
  std::string Release(const std::string& name) override { return Pointer(name, false); }
  std::string Click(const std::string& name) override {
    std::string why = Pointer(name, true);
    return why.empty() ? Pointer(name, false) : why;
  }
  void SetAcceleration(platform::Vec3 g) override {
    if (platform::Input* input = platform::Input::Find()) input->SetAcceleration(g);
  }
  void Shake() override {}
  void SetNetwork(bool) override {}
  bool Screenshot(const std::string& path) override {
    auto* render = platform::RenderSystem::Current();
    return render && render->Screenshot(path);
  }

 private:
  static void Collect(platform::GameObject& o, const std::string& name, std::vector<platform::GameObject*>& out) {
    if (!o.ActiveInHierarchy() || o.IsDestroyPending()) return;
    const std::string path = o.Path();
    if (o.Name() == name || (name.find('/') != std::string::npos && path.size() >= name.size() &&
                             path.compare(path.size() - name.size(), std::string::npos, name) == 0))
      out.push_back(&o);
    for (size_t i = 0; i < o.ChildCount(); ++i) Collect(*o.Child(i), name, out);
  }

  std::string Pointer(const std::string& name, bool down) {
    auto* ui = platform::ui::UiEventSystem::Find();
    if (!ui) return "no UI";
    if (!down) {
      auto it = pressed_.find(name);
      if (it == pressed_.end()) return "'" + name + "' is not pressed";
      ui->PointerUp(it->second);
      pressed_.erase(it);
      return "";
    }
    std::vector<platform::GameObject*> found;
    engine_.ForEachRoot([&](platform::GameObject& root) { Collect(root, name, found); });
    if (found.size() != 1) return "'" + name + "' names " + std::to_string(found.size()) + " active objects";
    std::string why;
    auto point = ui->PressPoint(*found.front(), &why);
    if (!point) return "'" + name + "' cannot be pressed: " + why;
    pressed_[name] = *point;
    ui->PointerDown(*point);
    return "";
  }

  platform::Engine& engine_;
  std::map<std::string, platform::Vec2> pressed_;
};

}  // namespace test_support
