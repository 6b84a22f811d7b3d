#include "platform/input/shake_burst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

Vec3 ShakeBurst::Offset(double now) const {
  if (!Active(now)) return {};
  const float t = static_cast<float>(now - start_);
  // Short ramps at both ends so the swing does not start at full strength.
  constexpr float kRamp = 0.08f;
  const float envelope = std::clamp(std::min(t, config_.seconds - t) / kRamp + 0.25f, 0.0f, 1.0f);
  const float phase = 2 * std::numbers::pi_v<float> * config_.frequencyHz * t;
  const float a = config_.peakG * envelope;
  // Mostly sideways, with some up and down: how a hand shakes a phone.
  return {a * std::sin(phase), 0.6f * a * std::cos(phase), 0.15f * a * std::sin(2 * phase)};
}

}  // namespace platform
