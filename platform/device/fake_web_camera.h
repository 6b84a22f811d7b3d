#pragma once
// Test double of the cameras: the test sets the list, sees requests and
// answers them; answers arrive in the FrameBegin after Answer().
#include <functional>
#include <vector>

#include "platform/device/deferred_calls.h"
#include "platform/device/web_camera.h"

namespace platform {

class Engine;

class FakeWebCamera final : public WebCamera {
 public:
  explicit FakeWebCamera(Engine& engine);

  std::vector<WebCamDevice> Devices() const override { return devices_; }
  bool HasAuthorization() const override { return authorized_; }
  void RequestAuthorization(std::function<void(bool granted)> done) override;
  std::unique_ptr<LiveCameraPicture> OpenPicture(const std::string& deviceName, int width, int height) override;

  void SetDevices(std::vector<WebCamDevice> devices) { devices_ = std::move(devices); }
  size_t PendingRequests() const { return pending_.size(); }
  // Answers every open request.
  void Answer(bool granted);
  int PicturesOpened() const { return opened_; }

  void FrameBegin() override { deferred_.Run(); }

 private:
  DeferredCalls deferred_;
  std::vector<WebCamDevice> devices_;
  std::vector<std::function<void(bool)>> pending_;
  bool authorized_ = false;
  int opened_ = 0;
};

}  // namespace platform
