#pragma once
// Swaps the background for the live picture of the phone's rear camera, and
// back. The two operations are bound to the open and close buttons.
#include <memory>

#include "platform/core/component.h"

namespace platform {
class GameObject;
class LiveCameraPicture;
class Texture;
namespace ui {
class Button;
class RawImage;
}  // namespace ui
}  // namespace platform

class PhoneCamera : public platform::Component {
 public:
  PhoneCamera();
  ~PhoneCamera() override;

  platform::Handle<platform::ui::RawImage> cameraBackgroundMaterial;  // shows the live picture
  platform::Handle<platform::ui::Button> openCameraButton;
  platform::Handle<platform::ui::Button> closeCameraButton;
  platform::Handle<platform::GameObject> BG;
  platform::Handle<platform::GameObject> cameraBG;

  void OpenCamera();
  void CloseCamera();
  bool HasLivePicture() const { return webcamTexture_ != nullptr; }

  void Update() override;
  void OnDestroy() override;

 private:
  platform::Routine InitializeCamera();
  void ShowCameraBackground(bool camera);

  std::unique_ptr<platform::LiveCameraPicture> webcamTexture_;
  std::shared_ptr<platform::Texture> uploaded_;
};
