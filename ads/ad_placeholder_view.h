#pragma once
// Draws the simulated ad backend's full-screen placeholder and banner strip
// from its presentation state, every frame: the full-screen ad with its
// format, a countdown and a close control that appears when the countdown
// has run out, and the banner at the bottom while it is visible. The view
// holds no ad state of its own; presses go back to the backend. With a real
// SDK (which draws its own ads) it shows nothing.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
namespace ui {
class Label;
}
}  // namespace platform

class AdPlaceholderView : public platform::Component {
 public:
  platform::Handle<platform::GameObject> fullScreen;  // the cover over everything
  platform::Handle<platform::ui::Label> title;
  platform::Handle<platform::ui::Label> countdown;
  platform::Handle<platform::GameObject> closeControl;
  platform::Handle<platform::GameObject> banner;

  // The player's presses.
  void PressClose();
  void PressAd();
  void PressBanner();

  void Awake() override;
  void LateUpdate() override;  // after the frame's routines, which start the shows

 private:
  void Refresh();
};
