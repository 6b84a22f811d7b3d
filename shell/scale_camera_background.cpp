/*
 * Scales its own object from the measured object's bounds and the main camera's view size. Start
 * looks the camera up first, since the scaling returns without one.
 */
#include "shell/scale_camera_background.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"

void ScaleCameraBackground::Start() {
  mainCamera = platform::Camera::Main();
  ScaleQuadToCameraSize();
}

void ScaleCameraBackground::ScaleQuadToCameraSize() {
  platform::Camera* camera = mainCamera.Get();
  platform::GameObject* measured = objectToScale.Get();
  if (!camera || !measured) return;
  auto* drawable = measured->GetComponent<platform::Drawable>();
  auto bounds = drawable ? drawable->LocalBounds() : std::nullopt;
  // Zero or negative sizes would break the divisions below.
  if (!bounds || bounds->width <= 0 || bounds->height <= 0) {
    platform::Log::Warn("ScaleCameraBackground: ", measured->Name(), " has no renderer bounds to measure");
    return;
  }
  // World size of the bounds: the local rectangle under the object's scale.
  const platform::Vec3 scale = measured->GetTransform().LossyScale();
  const float bx = bounds->width * scale.x, by = bounds->height * scale.y;
  const float s = camera->OrthographicSize(), k = camera->Aspect();
  // With s 5, k 0.5 and bounds 2 by 2, the view is 5 by 10, so sx is 2.5 and sy 5.
  const float sx = 2 * s * k / bx, sy = 2 * s / by;
  if (keepProportions) {
    // The larger factor covers both directions; the smaller would leave a gap in one.
    const float even = std::max(sx, sy);
    GetTransform().LocalScale({even, even, 1});
  } else {
    GetTransform().LocalScale({sx, sy, 1});
  }
}
