/*
 * Builds the persistent canvas of the device feedback component, with one toast pill that starts
 * hidden, and hands the component the pill and its label.
 */
#include "content/shell/services_content.h"
#include "content/ui_kit.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/device_feedback.h"

namespace content {

namespace kit = ui_kit;

void AddDeviceFeedback() {
  platform::GameObject* canvas = kit::Canvas("DeviceFeedback", 90);
  canvas->DontDestroyOnLoad();
  auto* feedback = canvas->AddComponent<Scrips::V2::DeviceFeedback>();
  platform::ui::Image* pill = kit::Panel("Toast", canvas, kit::kBottom, {0, 320}, {820, 120},
                                         {0.25f, 0.2f, 0.28f, 0.88f}, {0.2f, 0.16f, 0.24f, 0.88f}, 60);
  // The pill must not catch taps meant for what lies under it.
  pill->RaycastTarget(false);
  feedback->toast = pill->Owner();
  feedback->toastText =
      kit::Text("ToastText", pill->Owner(), kit::kFill, {0, 0}, {-40, 0}, "", 48, kit::palette::kWhite);
  // Hidden only after the label is built and both fields are set.
  pill->Owner()->SetActive(false);
}

}  // namespace content
