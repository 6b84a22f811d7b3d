/*
 * Turns a screen size into a canvas scale factor.
 */
#include "platform/ui/canvas_scaler.h"

#include <cmath>

namespace platform::ui {

void CanvasScaler::ReferenceResolution(Vec2 r) {
  if (r.x > 0 && r.y > 0) referenceResolution_ = r;
}

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
  if (screen.x <= 0 || screen.y <= 0) return 1;
  // For 2160 x 1920 the logs are 1 and 0; match 0.5 gives 2^0.5, about 1.41.
  const float logWidth = std::log2(screen.x / referenceResolution_.x);
  const float logHeight = std::log2(screen.y / referenceResolution_.y);
  return std::exp2(Lerp(logWidth, logHeight, match_));
}

}  // namespace platform::ui
