#pragma once
// What the desktop shows of the phone's own feedback: the Android toast as a
// pill near the bottom of the screen (`toast`, with its text), and the
// vibration as a short sideways nudge of the main camera.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class Camera;
class GameObject;
namespace ui {
class Label;
}
}  // namespace platform

namespace Scrips::V2 {

class DeviceFeedback final : public platform::Component {
 public:
  platform::Handle<platform::GameObject> toast;
  platform::Handle<platform::ui::Label> toastText;

  void Update() override;
  // The nudge is taken off again before it is put on anew, so the camera's
  // own moves (zooms, the camera rig) are never disturbed.
  void LateUpdate() override;

 private:
  platform::Handle<platform::Camera> nudged_;
  float applied_ = 0;
};

}  // namespace Scrips::V2
