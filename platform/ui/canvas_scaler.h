#pragma once
// CanvasScaler: scales a canvas so a layout made for the reference
// resolution (the 1080 x 1920 portrait phone) fits other screens.
//
// The scale factor blends, in log space, the width ratio and the height
// ratio of the screen to the reference: match 0 follows the width (a taller
// phone gets more canvas height), match 1 follows the height (a wider screen
// gets more canvas width), values between mix them.
#include "platform/core/component.h"
#include "platform/core/math_types.h"

namespace platform::ui {

class CanvasScaler final : public Component {
 public:
  Vec2 ReferenceResolution() const { return referenceResolution_; }
  void ReferenceResolution(Vec2 r);
  float MatchWidthOrHeight() const { return match_; }
  void MatchWidthOrHeight(float match) { match_ = Clamp01(match); }

  float ScaleFactorFor(Vec2 screen) const;

 private:
  Vec2 referenceResolution_{1080, 1920};
  float match_ = 0;
};

}  // namespace platform::ui
