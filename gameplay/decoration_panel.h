#pragma once
// What the decorating step's panels (the four topping panels and the sticker
// panel) share: the vertical list that scrolls only after the tutorial, and,
// during the tutorial, the hand that shows the panel's first item 0.6 s
// after the panel is paged to, and moves on after any press.
//
// A panel that registered for the tutorial event removes that registration
// when it is switched off, even if the tutorial ended in between, so the
// event bus never keeps a handler of a panel that is gone.
#include "core/event_param.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace platform {
class GameObject;
namespace ui {
class Button;
class ScrollRect;
}  // namespace ui
}  // namespace platform

namespace Scrips::V2 {

class DecorationPanel : public platform::Component {
 public:
  static constexpr float kHandDelay = 0.6f;

  int panelIndex = 0;
  platform::Handle<platform::ui::ScrollRect> scrollRect;

  void OnChooseButton(const EventParam& payload);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // During the tutorial (at build time), every press of `button` puts the
  // hand on `target`, whatever the item's lock.
  static void LeadHandOnPress(platform::ui::Button& button, platform::Handle<platform::GameObject> target);

 private:
  static platform::Routine ShowHand(platform::Handle<platform::GameObject> node);
  bool tutorialRegistered_ = false;
};

}  // namespace Scrips::V2
