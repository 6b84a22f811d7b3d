#pragma once
// What scripts do to the running game: frames, presses on named controls,
// the device and the picture.
#include <map>
#include <string>

#include "platform/core/math_types.h"
#include "platform/script/script_host.h"

namespace platform {
class GameObject;
}

namespace app {

class GameApp;

class GameScriptHost final : public platform::script::ScriptHost {
 public:
  explicit GameScriptHost(GameApp& app) : app_(app) {}

  void AdvanceFrame() override;
  std::string Press(const std::string& name) override;
  std::string Release(const std::string& name) override;
  std::string Click(const std::string& name) override;
  void SetAcceleration(platform::Vec3 g) override;
  void Shake() override;
  void SetNetwork(bool online) override;
  bool Screenshot(const std::string& path) override;
  // Presses the control, moves the pointer by `delta` screen pixels (y up)
  // in even steps over `frames` frames, and releases it there; empty, or why
  // the control cannot be pressed.
  std::string Drag(const std::string& name, platform::Vec2 delta, int frames);

 private:
  // The one active object called `name` (or whose path ends with it), or why not.
  platform::GameObject* FindControl(const std::string& name, std::string& why) const;
  std::string PointerAt(const std::string& name, bool down);

  GameApp& app_;
  std::map<std::string, platform::Vec2> pressedAt_;  // where each held control was pressed
};

}  // namespace app
