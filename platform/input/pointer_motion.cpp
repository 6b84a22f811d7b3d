#include "platform/input/pointer_motion.h"

#include <algorithm>
#include <cmath>

namespace platform {

void PointerMotion::Enable(bool on) {
  config_.enabled = on;
  if (!on) Cancel();
}

void PointerMotion::SetScreen(Vec2 pixels) {
  if (pixels.x > 0 && pixels.y > 0) screen_ = pixels;
}

float PointerMotion::ShortSide() const { return std::min(screen_.x, screen_.y); }

void PointerMotion::Down(int pointerId, Vec2 position, double now, bool claimed) {
  if (!config_.enabled) return;
  if (claimed) {
    // A button pressed between two taps: they were not meant as one gesture.
    lastTap_.reset();
    return;
  }
  if (active_) return;  // another finger already drives
  active_ = Press{pointerId, position, position, now, offset_, false};
}

void PointerMotion::Move(int pointerId, Vec2 position) {
  if (!active_ || active_->id != pointerId) return;
  active_->position = position;
  if ((position - active_->start).Length() > config_.tapSlop * ShortSide()) active_->moved = true;
}

void PointerMotion::Up(int pointerId, Vec2 position, double now) {
  if (!active_ || active_->id != pointerId) return;
  Move(pointerId, position);
  const Press press = *active_;
  LetGo();
  const bool tap = !press.moved && now - press.downAt <= config_.tapSeconds;
  if (!tap) {
    lastTap_.reset();
    return;
  }
  const bool second = lastTap_ && press.downAt - lastTap_->upAt <= config_.doubleTapSeconds &&
                      (press.start - lastTap_->position).Length() <= config_.doubleTapDistance * ShortSide();
  if (second) {
    doubleTap_ = true;
    lastTap_.reset();  // a third tap starts a new pair
  } else {
    lastTap_ = Tap{press.start, now};
  }
}

void PointerMotion::Cancel() {
  LetGo();
  lastTap_.reset();
}

void PointerMotion::LetGo() {
  active_.reset();
  releasedFrom_ = offset_;
  releaseElapsed_ = 0;
}

float PointerMotion::Wanted(float leanDegrees) const {
  // A press that has not gone past a tap's reach moves nothing, so taps and
  // double taps leave the phone where it is.
  if (!active_ || !active_->moved) return 0;
  const Vec2 moved = active_->position - active_->start;
  const float turn = moved.x / screen_.x * config_.degreesPerScreenWidth;
  // Screen y grows upwards: a downward drag is a negative y.
  const float tip = -moved.y / screen_.y * config_.degreesPerScreenHeight;
  const float leaning = leanDegrees + active_->from + turn;
  const float direction = leaning < 0 ? -1.0f : 1.0f;
  // Tipping back stops upright rather than swinging over to the other side.
  const float total = direction * std::max(0.0f, std::abs(leaning) + tip);
  return std::clamp(total, -config_.maxDegrees, config_.maxDegrees) - leanDegrees;
}

void PointerMotion::Update(float deltaSeconds, float leanDegrees) {
  deltaSeconds = std::max(0.0f, deltaSeconds);
  if (!active_) {
    // Back upright in a set time, starting and ending gently, so the liquid
    // settles rather than sloshing.
    releaseElapsed_ += deltaSeconds;
    const float t = config_.releaseSeconds > 0 ? std::min(1.0f, releaseElapsed_ / config_.releaseSeconds) : 1.0f;
    offset_ = releasedFrom_ * (1 - t * t * (3 - 2 * t));
    return;
  }
  const float wanted = Wanted(leanDegrees);
  if (config_.smoothingSeconds <= 0) {
    offset_ = wanted;
    return;
  }
  // Exponential follow, like the desktop tilt: no overshoot at any frame rate.
  offset_ += (wanted - offset_) * (1.0f - std::exp(-deltaSeconds / config_.smoothingSeconds));
  if (std::abs(wanted - offset_) < 1e-3f) offset_ = wanted;
}

bool PointerMotion::TakeDoubleTap() {
  const bool tapped = doubleTap_;
  doubleTap_ = false;
  return tapped;
}

}  // namespace platform
