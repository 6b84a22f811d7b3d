/*
 * Each LateUpdate eases degrees_ towards the wanted angle and hands it to the camera with the
 * pivot's current position. Unscaled time keeps the easing going while the game is paused.
 */
#include "shell/hand_tilt_view.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

float HandTiltView::WantedDegrees() const {
  const platform::Input* input = platform::Input::Find();
  if (!input) return 0;
  if (turnsNow && !turnsNow()) return 0;
  return input->HandTurnDegrees().value_or(0.f);
}

void HandTiltView::LateUpdate() {
  platform::Camera* view = camera.Get();
  if (!view) return;
  const float wanted = WantedDegrees();
  const float delta = platform::Engine::Current().GetTime().UnscaledDeltaTime();
  // The exponential form makes the easing independent of frame rate. With 0.06 seconds, a 1/60
  // second frame covers about 24% of the remaining angle; a time constant of zero or less jumps at
  // once.
  const float follow = followSeconds > 0 ? 1 - std::exp(-delta / followSeconds) : 1;
  degrees_ += (wanted - degrees_) * follow;
  // The easing alone only approaches its goal, so the last twentieth of a degree is snapped.
  if (std::fabs(wanted - degrees_) < 0.05f) degrees_ = wanted;
  platform::Vec2 centre = pivotOffset;
  if (const platform::GameObject* p = pivot.Get()) {
    const platform::Vec3 at = p->GetTransform().Position();
    centre = {at.x + pivotOffset.x, at.y + pivotOffset.y};
  }
  view->DrawTurn(degrees_, centre);
}

void HandTiltView::OnDisable() {
  degrees_ = 0;
  if (platform::Camera* view = camera.Get()) view->DrawTurn(0, {});
}
