#pragma once
// The device cameras: the list (with the front-facing flag), the player's
// authorisation, and live pictures. Desktop: DesktopWebCamera; tests:
// FakeWebCamera. Authorisation answers arrive on the main thread on a later
// frame than the request.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/system.h"
#include "platform/device/live_camera_picture.h"
#include "platform/device/web_cam_device.h"

namespace platform {

class WebCamera : public System {
 public:
  // The current engine's cameras, or nullptr.
  static WebCamera* Find();

  virtual std::vector<WebCamDevice> Devices() const = 0;
  virtual bool HasAuthorization() const = 0;
  virtual void RequestAuthorization(std::function<void(bool granted)> done) = 0;
  // nullptr for a device that is not in the list (logged).
  virtual std::unique_ptr<LiveCameraPicture> OpenPicture(const std::string& deviceName, int width, int height) = 0;
};

}  // namespace platform
