#pragma once
// One floating message: the copy of the message template that shows a text
// while its animation plays and goes away when the animation ends or the
// copy becomes inactive.
//
// A message that the one-second gate (shell/message_gate.h) drops has its
// copy destroyed at once.
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class Animation;
namespace ui {
class Label;
}
}  // namespace platform

class MessageEditor : public platform::Component {
 public:
  platform::Handle<platform::ui::Label> _textMess;

  void ChangeMessText(const std::string& text);
  // The animation's end.
  void ActionEndAnim();

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  // The template's animator: disabled until the message is shown.
  platform::Handle<platform::Animation> animator_;
  bool playing_ = false;
};
