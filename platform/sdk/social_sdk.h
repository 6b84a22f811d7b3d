#pragma once
// The social SDK: present in the build, started with its app id; the game
// sends it nothing.
#include <string>

#include "platform/sdk/sdk_backend.h"

namespace platform::sdk {

class SocialSdk : public SdkBackend {
 public:
  virtual void Init(const std::string& appId) = 0;
  virtual bool IsInitialized() const = 0;
};

}  // namespace platform::sdk
