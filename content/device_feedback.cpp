/*
 * Copies two pieces of device state to the screen each frame: the current toast into a label, and
 * the vibration's offset into the main camera's position. The component sits on the persistent
 * canvas and not on the pill, so hiding the pill does not stop the updates.
 */
#include "content/device_feedback.h"

#include "content/ui_kit.h"
#include "platform/core/game_object.h"
#include "platform/device/android_bridge.h"
#include "platform/device/vibration.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

using namespace platform;
namespace kit = content::ui_kit;

namespace content {
namespace {

class DeviceFeedback final : public Component {
 public:
  Handle<GameObject> toast;
  Handle<ui::Label> toastText;

  void Update() override {
    AndroidBridge* bridge = AndroidBridge::Find();
    auto shown = bridge ? bridge->CurrentToast() : std::nullopt;
    if (toast) toast->SetActive(shown.has_value());
    if (shown && toastText && toastText->Text() != shown->text) toastText->Text(shown->text);
  }

  // The nudge is taken off again before it is put on anew, so the camera's
  // own moves (zooms, the camera rig) are never disturbed.
  void LateUpdate() override {
    Camera* camera = Camera::Main();
    // The offset belongs to one camera. Without this reset, the old camera's offset would be
    // subtracted from a new one that never received it.
    if (camera != nudged_.Get()) {
      nudged_ = camera;
      applied_ = 0;
    }
    if (!camera) return;
    Vibration* vibration = Vibration::Find();
    const float pixels = vibration ? vibration->NudgeOffset().x : 0;
    const float screenHeight = RenderSystem::Current() ? float(RenderSystem::Current()->ScreenSize().height) : 1920;
    // The orthographic size is half the view's height, so 2 * size world units span the screen.
    // With size 5 and 1920 pixels, a 12 pixel nudge is 12 * 10 / 1920 = 0.0625 units.
    const float offset = pixels * 2 * camera->OrthographicSize() / (screenHeight > 0 ? screenHeight : 1920);
    // Once the nudge ends, one last write takes it off; after that the camera is left alone.
    if (offset == applied_) return;
    Vec3 p = camera->GetTransform().Position();
    camera->GetTransform().Position({p.x - applied_ + offset, p.y, p.z});
    applied_ = offset;
  }

 private:
  Handle<Camera> nudged_;
  float applied_ = 0;
};

}  // namespace

void AddDeviceFeedback() {
  GameObject* canvas = kit::Canvas("DeviceFeedback", 90);
  canvas->DontDestroyOnLoad();
  auto* feedback = canvas->AddComponent<DeviceFeedback>();
  ui::Image* pill = kit::Panel("Toast", canvas, kit::kBottom, {0, 320}, {820, 120}, {0.25f, 0.2f, 0.28f, 0.88f},
                               {0.2f, 0.16f, 0.24f, 0.88f}, 60);
  pill->RaycastTarget(false);
  feedback->toast = pill->Owner();
  feedback->toastText = kit::Text("ToastText", pill->Owner(), kit::kFill, {0, 0}, {-40, 0}, "", 48, kit::palette::kWhite);
  pill->Owner()->SetActive(false);
}

}  // namespace content
