#pragma once
// The settings popup: switches for music, sound and vibration, and a quit
// button that closes the popup through the ad facade (so closing it may
// show an interstitial first). The popup is pooled: reopened, it keeps its
// switches as they were left, and its set-up runs once per popup object.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform::ui {
class Button;
}
class ToggleButton;

namespace Scrips::V2::Popup {

class PopupSetting : public platform::Component {
 public:
  platform::Handle<platform::ui::Button> btnQuit;
  platform::Handle<ToggleButton> btnSound, btnMusic, btnVibrate;

  void HandleMusic();
  void HandleSound();
  void HandleVibrate();

  void Start() override;
};

}  // namespace Scrips::V2::Popup
