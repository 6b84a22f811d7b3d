#pragma once
// Easing curves: map linear progress 0..1 to eased progress.
namespace platform {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
};

float Evaluate(Ease ease, float t);

}  // namespace platform
