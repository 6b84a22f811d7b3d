#pragma once
// The desktop's help: F1 opens a panel over everything that tells how the
// phone's motions are played with a keyboard and a mouse; F1, Escape or a
// click anywhere closes it. Until the player has opened it once, a small
// "Press F1 for help" pill shows for the first seconds of a launch.
//
// The text follows the input settings (the drag and double-tap lines appear
// only with the motion alternative on) and the keys the desktop layers read.
#include "core/one_instance.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
namespace ui {
class CanvasGroup;
}
}  // namespace platform

namespace app {

class DesktopHelp final
    : public Scrips::GameManagement::OneInstance<DesktopHelp, Scrips::GameManagement::InstanceRule::NewestWins> {
 public:
  // Where the store remembers that the player has found the help.
  static constexpr const char* kSeenKey = "desktop.helpSeen";
  static constexpr double kHintSeconds = 6;

  // Builds the persistent "DesktopHelp" canvas; one per engine.
  static DesktopHelp& Add();
  static DesktopHelp* Find();

  bool IsOpen() const;
  void Open(bool open);
  bool HintShown() const;

  void Start() override;
  void Update() override;

 private:
  void Build(bool motionAlternative);
  void UpdateHint();

  platform::Handle<platform::GameObject> help_;
  platform::Handle<platform::GameObject> card_;
  platform::Handle<platform::GameObject> hint_;
  platform::Handle<platform::ui::CanvasGroup> hintFade_;
  double hintFrom_ = -1;  // real time the hint appeared; -1: not shown this launch
  bool builtWithMotion_ = false;
  bool built_ = false;
};

}  // namespace app
