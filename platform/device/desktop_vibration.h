#pragma once
// A desktop cannot buzz: each vibration is logged and shakes the picture
// sideways for about its duration (at least a short visible nudge).
// Settings (section "vibration"): nudge_pixels, nudge_hz, min_nudge_ms, max_nudge_ms.
#include "platform/device/vibration.h"

namespace platform {

class DesktopVibration final : public Vibration {
 public:
  explicit DesktopVibration(Engine& engine);

  Vec2 NudgeOffset() const override;
  int Count() const { return count_; }

 protected:
  void Buzz(int milliseconds) override;

 private:
  float pixels_ = 6;
  float hz_ = 40;
  int minMs_ = 60, maxMs_ = 400;
  int count_ = 0;
  double start_ = -1, end_ = -1;  // real time of the nudge under way
};

}  // namespace platform
