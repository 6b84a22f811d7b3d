#pragma once
// One on/off switch of the settings popup: two buttons, exactly one shown.
// Pressing the shown "on" button turns its preference off, and the other
// way round; the music switch also starts or stops the music at once.
// Status() only shows a state and writes nothing.
#include <functional>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform::ui {
class Button;
}

class ToggleButton : public platform::Component {
 public:
  enum class Type : int32_t { Music = 0, Sound = 1, Vibrate = 2 };

  Type type = Type::Music;
  platform::Handle<platform::ui::Button> btnOn;   // shown while the preference is on
  platform::Handle<platform::ui::Button> btnOff;  // shown while it is off

  void Status(bool isShow, const std::function<void()>& callback = {});
  void HandleOn();
  void HandleOff();

  void Start() override;

 private:
  void Show(bool on);
};
