#pragma once
// Cameras on a desktop. The list comes from the setting "camera.devices"
// (a list of {"name", "front_facing"}); by default one front-facing camera,
// so the game finds no rear camera unless a setting provides one. The
// answer to an authorisation request is "camera.authorization" ("granted" or
// "denied"), after "camera.answer_delay_seconds" of real time. A picture
// opened from a listed camera shows a soft moving test pattern.
#include <vector>

#include "platform/device/deferred_calls.h"
#include "platform/device/web_camera.h"

namespace platform {

class Engine;

class DesktopWebCamera final : public WebCamera {
 public:
  explicit DesktopWebCamera(Engine& engine);

  std::vector<WebCamDevice> Devices() const override { return devices_; }
  bool HasAuthorization() const override { return authorized_; }
  void RequestAuthorization(std::function<void(bool granted)> done) override;
  std::unique_ptr<LiveCameraPicture> OpenPicture(const std::string& deviceName, int width, int height) override;

  void FrameBegin() override { deferred_.Run(); }

 private:
  Engine& engine_;
  DeferredCalls deferred_;
  std::vector<WebCamDevice> devices_;
  bool authorized_ = false;
};

}  // namespace platform
