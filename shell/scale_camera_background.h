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
  // Off: stretched to the view exactly. On: scaled evenly until it covers
  // the view, cut at two edges, so a painted pattern keeps its shapes.
  bool keepProportions = false;

  void Start() override;
  void ScaleQuadToCameraSize();
};
