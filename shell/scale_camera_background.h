#pragma once
// Stretches a background quad over the main camera's whole view. Runs once, at start.
#include "platform/core/component.h"

namespace platform {
class Camera;
class GameObject;
}  // namespace platform

class ScaleCameraBackground : public platform::Component {
 public:
  platform::Handle<platform::GameObject> objectToScale;  // whose renderer's bounds are measured
  platform::Handle<platform::Camera> mainCamera;

  void Start() override;
  void ScaleQuadToCameraSize();
};
