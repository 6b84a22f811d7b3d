/*
 * Update mirrors the bridge's current toast into the pill, and LateUpdate turns the vibration's
 * pixel offset into a camera shift. The shift already applied is remembered in applied_, so that
 * only the difference is added to wherever the camera is now.
 */
#include "shell/device_feedback.h"

#include "platform/core/game_object.h"
#include "platform/device/android_bridge.h"
#include "platform/device/vibration.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/ui/label.h"

namespace Scrips::V2 {

using namespace platform;

void DeviceFeedback::Update() {
  AndroidBridge* bridge = AndroidBridge::Find();
  auto shown = bridge ? bridge->CurrentToast() : std::nullopt;
  if (toast) toast->SetActive(shown.has_value());
  if (shown && toastText && toastText->Text() != shown->text) toastText->Text(shown->text);
}

void DeviceFeedback::LateUpdate() {
  Camera* camera = Camera::Main();
  // The remembered shift belongs to the previous camera; subtracting it from a new one would push
  // that camera off its place.
  if (camera != nudged_.Get()) {
    nudged_ = camera;
    applied_ = 0;
  }
  if (!camera) return;
  Vibration* vibration = Vibration::Find();
  const float pixels = vibration ? vibration->NudgeOffset().x : 0;
  const float screenHeight = RenderSystem::Current() ? float(RenderSystem::Current()->ScreenSize().height) : 1920;
  // An orthographic view is twice its size in height, so pixels scale by that over the screen
  // height: 12 pixels at size 5 on 1920 rows give 0.0625 world units.
  const float offset = pixels * 2 * camera->OrthographicSize() / (screenHeight > 0 ? screenHeight : 1920);
  if (offset == applied_) return;
  Vec3 p = camera->GetTransform().Position();
  camera->GetTransform().Position({p.x - applied_ + offset, p.y, p.z});
  applied_ = offset;
}

}  // namespace Scrips::V2
