#pragma once
// Shrinks an object on screens narrower than the reference shape (never
// enlarges it); with averaging, only halfway towards 1.2. Runs once, when created.
#include "platform/core/component.h"
#include "platform/core/math_types.h"

namespace platform {
class Camera;
class GameObject;
}  // namespace platform

class Scale3DToScreen : public platform::Component {
 public:
  platform::Vec2 targetResolution{1080, 1920};
  platform::Handle<platform::GameObject> transformToScale;
  platform::Handle<platform::Camera> canvasCamera;  // kept for the scene data; not used
  bool _isCanAverage = false;

  void Awake() override;
  void ScaleGameObjectToScreen();
  // The scale for a screen of this size (the rule, for tests).
  static float ScaleFor(platform::Vec2 screen, platform::Vec2 target, bool average);
};
