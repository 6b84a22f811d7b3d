#pragma once
// The phone buzzes through the page's vibration call (navigator.vibrate)
// where the browser has one and lets the page use it; elsewhere (a desktop
// browser, iOS) the picture is nudged sideways as on the desktop. Either way
// nothing happens while the player's vibration switch is off (Vibration).
#include "platform/device/desktop_vibration.h"
#include "platform/device/vibration.h"

namespace web {

class BrowserVibration final : public platform::Vibration {
 public:
  explicit BrowserVibration(platform::Engine& engine) : Vibration(engine), nudge_(engine) {}

  platform::Vec2 NudgeOffset() const override { return nudge_.NudgeOffset(); }

 protected:
  void Buzz(int milliseconds) override;

 private:
  platform::DesktopVibration nudge_;  // not an engine system: only its picture nudge is used
};

}  // namespace web
