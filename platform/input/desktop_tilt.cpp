/*
 * Turns arrow keys and drag motion into a lean angle for the virtual phone. Input moves target_
 * first, held within SetTarget's limit, and Update then eases angle_ after it. Drag steps made
 * between two updates are noted in dragged_, which the next Update picks up as touched_.
 */
#include "platform/input/desktop_tilt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/input/keyboard_state.h"

namespace platform {

Vec3 DesktopTilt::AccelerationAt(float degrees) {
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  return {std::sin(r), -std::cos(r), 0};
}

void DesktopTilt::SetTarget(float degrees) { target_ = std::clamp(degrees, -config_.maxDegrees, config_.maxDegrees); }

void DesktopTilt::Update(const KeyboardState& keys, float deltaSeconds) {
  const float step = config_.degreesPerSecond * deltaSeconds;
  touched_ = dragged_;
  dragged_ = false;
  const int turn = (keys.Held(Key::Right) ? 1 : 0) - (keys.Held(Key::Left) ? 1 : 0);
  if (turn != 0) {
    SetTarget(target_ + turn * step);
    touched_ = true;
  }
  if (keys.Held(Key::Down)) {
    SetTarget(target_ + (target_ < 0 ? -step : step));
    touched_ = true;
  }
  if (keys.Held(Key::Up)) {
    StepTowardsUpright(step);
    touched_ = true;
  }
  if (touched_) standUpWhenFree_ = true;
  // Left and Right held together cancel out in turn but still count as a hold, so the phone does
  // not stand up.
  const bool held = touched_ || dragHeld_ || keys.Held(Key::Left) || keys.Held(Key::Right);
  if (!held && standUpWhenFree_) {
    StepTowardsUpright(config_.returnDegreesPerSecond * deltaSeconds);
    if (target_ == 0) standUpWhenFree_ = false;
  }
  // Exponential follow: frame-rate independent and without overshoot.
  if (config_.smoothingSeconds <= 0) {
    angle_ = target_;
  } else {
    const float k = 1.0f - std::exp(-deltaSeconds / config_.smoothingSeconds);
    angle_ += (target_ - angle_) * k;
    if (std::abs(target_ - angle_) < 1e-3f) angle_ = target_;
  }
}

// The last step lands on exactly 0, which Update's test for having stood up relies on: from 3 with
// a step of 4 it gives 0, not -1.
void DesktopTilt::StepTowardsUpright(float step) {
  SetTarget(std::abs(target_) <= step ? 0 : target_ - std::copysign(step, target_));
}

void DesktopTilt::BeginDrag() { dragHeld_ = true; }

void DesktopTilt::EndDrag() { dragHeld_ = false; }

void DesktopTilt::Drag(float deltaPoints) {
  if (deltaPoints == 0) return;
  SetTarget(target_ + deltaPoints * config_.degreesPerPoint);
  dragged_ = true;
}

void DesktopTilt::SnapTo(float degrees) {
  // The limit applies here too: with the default maximum, 170 becomes 150.
  SetTarget(degrees);
  standUpWhenFree_ = false;
  angle_ = target_;
}

}  // namespace platform
