#pragma once
#include "platform/sdk/social_sdk.h"

namespace platform::sdk {

// Remembers that it was started; there is nothing else to simulate.
class SimulatedSocialSdk final : public SocialSdk {
 public:
  void Init(const std::string& appId) override;
  bool IsInitialized() const override { return initialised_; }

 private:
  bool initialised_ = false;
};

}  // namespace platform::sdk
