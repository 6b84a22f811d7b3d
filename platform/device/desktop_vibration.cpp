/*
 * Turns a buzz into a time window on the real clock and derives a fading sideways offset from it.
 * Buzz writes the window and NudgeOffset only reads it, so asking several times in a frame does no
 * harm.
 */
#include "platform/device/desktop_vibration.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/settings/settings.h"

namespace platform {

DesktopVibration::DesktopVibration(Engine& engine) : Vibration(engine) {
  Settings& settings = Settings::Of(engine);
  settings.RegisterDefaults("vibration",
                            {{"nudge_pixels", 6.0}, {"nudge_hz", 40.0}, {"min_nudge_ms", 60}, {"max_nudge_ms", 400}});
  pixels_ = settings.GetFloat("vibration.nudge_pixels", pixels_);
  hz_ = settings.GetFloat("vibration.nudge_hz", hz_);
  minMs_ = settings.GetInt("vibration.min_nudge_ms", minMs_);
  // Keeps the maximum at or above the minimum, because std::clamp in Buzz is undefined with
  // reversed bounds.
  maxMs_ = std::max(minMs_, settings.GetInt("vibration.max_nudge_ms", maxMs_));
}

void DesktopVibration::Buzz(int milliseconds) {
  ++count_;
  Log::Info("vibration: ", milliseconds, " ms");
  const double now = engine_.GetTime().RealTimeSinceStart();
  start_ = now;
  // With the defaults 10 ms becomes 60 and 1000 becomes 400. A new buzz replaces a window still
  // running.
  end_ = now + std::clamp(milliseconds, minMs_, maxMs_) / 1000.0;
}

Vec2 DesktopVibration::NudgeOffset() const {
  const double now = engine_.GetTime().RealTimeSinceStart();
  if (now < start_ || now >= end_) return {};
  const double t = now - start_;
  // Here start_ <= now < end_, so the divisor is positive. In a 100 ms window, 12.5 ms in, fade is
  // 0.875 and the 40 Hz cosine is -1, giving -5.25 pixels.
  const double fade = 1.0 - t / (end_ - start_);
  // Starts off-centre (a cosine), so even the frame of the buzz shows it.
  const double x = pixels_ * fade * std::cos(2 * std::numbers::pi * hz_ * t);
  return {static_cast<float>(x), 0};
}

}  // namespace platform
