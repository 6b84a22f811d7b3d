/*
 * Shows the rear camera in place of the normal background. OpenCamera switches the buttons and
 * background at once, then a routine waits for permission and opens the picture; Update copies its
 * frames to a texture while it plays, and CloseCamera stops it. webcamTexture_ links these steps:
 * it stays null until the routine has opened a camera.
 */
#include "shell/phone_camera.h"

#include <functional>
#include <memory>
#include <optional>

#include "platform/core/game_object.h"
#include "platform/device/live_camera_picture.h"
#include "platform/device/web_camera.h"
#include "platform/log/log.h"
#include "platform/render/image.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "shell/audio_manager.h"
#include "shell/screen_size.h"

namespace {

void Show(const platform::Handle<platform::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

void Show(const platform::Handle<platform::ui::Button>& b, bool on) {
  if (b && b->Owner()) b->Owner()->SetActive(on);
}

}  // namespace

// Defined here, where the type held by unique_ptr is complete; the header only declares it.
PhoneCamera::PhoneCamera() = default;
PhoneCamera::~PhoneCamera() = default;

void PhoneCamera::ShowCameraBackground(bool camera) {
  Show(cameraBG, camera);
  Show(BG, !camera);
}

void PhoneCamera::OpenCamera() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSound();
  Show(openCameraButton, false);
  Show(closeCameraButton, true);
  ShowCameraBackground(true);
  StartRoutine(InitializeCamera());
}

platform::Routine PhoneCamera::InitializeCamera() {
  platform::WebCamera* cameras = platform::WebCamera::Find();
  if (!cameras) {
    platform::Log::Error("Camera permission not granted.");
    ShowCameraBackground(false);
    co_return;
  }
  // Shared with the callback, so the answer still has a place to go if the routine is destroyed
  // first.
  auto answer = std::make_shared<std::optional<bool>>();
  cameras->RequestAuthorization([answer](bool granted) { *answer = granted; });
  // A named condition: GCC 12 destroys a lambda temporary inside co_await twice.
  std::function<bool()> answered = [answer] { return answer->has_value(); };
  co_await platform::WaitUntil(answered);
  // The first star unwraps the shared pointer, the second the optional, which the wait above has
  // ensured holds a value.
  if (!**answer) {
    ShowCameraBackground(false);
    platform::Log::Error("Camera permission not granted.");
    co_return;
  }
  platform::Log::Info("Start camera permission");
  for (const auto& device : cameras->Devices()) {
    // The first camera not facing front is used; the rest are ignored.
    if (device.isFrontFacing) continue;
    const platform::Vec2 screen = shell::ScreenPixels();
    webcamTexture_ = cameras->OpenPicture(device.name, static_cast<int>(screen.x), static_cast<int>(screen.y));
    if (!webcamTexture_) co_return;
    webcamTexture_->Play();
    co_return;
  }
  // No rear camera: the camera background stays up without a picture.
}

void PhoneCamera::Update() {
  if (!webcamTexture_ || !webcamTexture_->IsPlaying()) return;
  webcamTexture_->Refresh();
  platform::Image frame;
  frame.width = webcamTexture_->Width();
  frame.height = webcamTexture_->Height();
  frame.channels = 4;
  frame.pixels = webcamTexture_->Pixels();
  // The first frame creates the texture; later ones refill it instead of making one per frame.
  if (!uploaded_)
    uploaded_ = platform::Texture::FromImage(std::move(frame));
  else
    uploaded_->Update(std::move(frame));
  if (platform::ui::RawImage* target = cameraBackgroundMaterial.Get()) target->SetTexture(uploaded_);
}

void PhoneCamera::CloseCamera() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSound();
  Show(openCameraButton, true);
  Show(closeCameraButton, false);
  ShowCameraBackground(false);
  // The stopped picture is kept, so HasLivePicture stays true; Update goes by IsPlaying.
  if (webcamTexture_ && webcamTexture_->IsPlaying()) webcamTexture_->Stop();
}

void PhoneCamera::OnDestroy() {
  if (webcamTexture_ && webcamTexture_->IsPlaying()) webcamTexture_->Stop();
}
