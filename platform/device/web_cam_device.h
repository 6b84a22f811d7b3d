#pragma once
// One camera of the device as the camera list reports it.
#include <string>

namespace platform {

struct WebCamDevice {
  std::string name;
  bool isFrontFacing = false;
  bool operator==(const WebCamDevice&) const = default;
};

}  // namespace platform
