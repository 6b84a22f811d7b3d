#pragma once
// The cup panel (panel 0): one ButtonCup per cup of its catalogue, the first
// cup's body made at once (whatever its lock state, so a drink always has a
// cup on screen), and the cup body now on screen.
//
// A cup body is made from "UIPrefabs/Cup/" + the cup's name under the
// gameplay controller's TransCupSpawn. Bodies are made at most once per
// button and afterwards only hidden and shown; they live until the scene ends.
#include <string>

#include "core/singleton.h"
#include "gameplay/item.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
namespace ui {
class ScrollRect;
}
}  // namespace platform

namespace Scrips::V2 {

class ButtonCup;

class GroupButtonCup : public Scrips::GameManagement::Singleton<GroupButtonCup> {
 public:
  static constexpr const char* kCupFolder = "Cup";
  static constexpr float kHandDelay = 0.3f;

  Item cups;
  platform::Handle<platform::GameObject> currentCup;
  platform::Handle<platform::ui::ScrollRect> scrollRect;

  platform::GameObject* CurrentCup() const { return currentCup.Get(); }
  void CurrentCup(platform::GameObject* cup) { currentCup = cup; }

  // Makes a new body of cup `id` the one on screen (the previous one is
  // hidden). The very first body is also registered with the glass registry;
  // later ones are registered by the button that asked for them.
  void SpawnCup(const std::string& id);
  // The cup buttons, in catalogue order.
  ButtonCup* Button(int index) const;
  int ButtonCount() const;

  void OnEnable() override;
  void Start() override;

 private:
  static platform::Routine ShowHand(platform::Handle<platform::GameObject> target);
};

// Adds a cup body to the glass registry through its buoyancy link.
void RegisterWithGlassRegistry(platform::GameObject* cupBody);

}  // namespace Scrips::V2
