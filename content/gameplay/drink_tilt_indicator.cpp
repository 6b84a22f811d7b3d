/*
 * Follows the game state in LateUpdate and shows the badge only during drinking or shaking. While
 * it shows, the phone is turned to match the acceleration reading and the hint is chosen from the
 * state and the input source. An empty badge handle stops the work, while an empty phone or label
 * skips only its own part.
 */
#include "content/gameplay/drink_tilt_indicator.h"

#include <cmath>
#include <numbers>

#include "gameplay/device_acceleration.h"
#include "gameplay/game_play.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/label.h"

namespace content {

float DrinkTiltIndicator::TurnOf(platform::Vec3 a) {
  // With the phone flat there is no angle to take, and atan2(0, -0) would give 180. Otherwise (0,
  // -1) gives 0 and (1, 0) gives 90.
  if (std::fabs(a.x) < 1e-6f && std::fabs(a.y) < 1e-6f) return 0;
  return std::atan2(a.x, -a.y) * 180.f / std::numbers::pi_v<float>;
}

void DrinkTiltIndicator::LateUpdate() {
  const Scrips::V2::GamePlay* gamePlay = Scrips::V2::GamePlay::Live();
  const bool drinking = gamePlay && gamePlay->IsPour();
  const bool shaking = gamePlay && gamePlay->IsShake();
  platform::GameObject* shown = badge.Get();
  if (!shown) return;
  if (shown->ActiveSelf() != (drinking || shaking)) shown->SetActive(drinking || shaking);
  if (!drinking && !shaking) return;
  if (platform::GameObject* p = phone.Get()) p->GetTransform().LocalRotation(-TurnOf(Scrips::V2::DeviceAcceleration()));
  platform::ui::Label* text = hint.Get();
  if (!text) return;
  const platform::Input* input = platform::Input::Find();
  const bool desktop = input && input->Source() == platform::AccelerationSource::DesktopTilt;
  // A desktop player with the motion alternative gets its gesture; F1 tells
  // the rest.
  const bool gestures = desktop && input->MotionAlternative();
  // Shaking takes precedence if both states are set.
  const char* wanted = shaking ? (gestures ? "Double-click!" : desktop ? "Press S to shake" : "Shake!")
                               : (gestures ? "Drag to tip" : desktop ? "Arrow keys tilt" : "Tip to drink");
  if (text->Text() != wanted) text->Text(wanted);
}

}  // namespace content
