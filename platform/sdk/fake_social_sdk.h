#pragma once
// The social SDK for tests: records its calls.
#include "platform/sdk/call_log.h"
#include "platform/sdk/social_sdk.h"

namespace platform::sdk {

class FakeSocialSdk final : public SocialSdk {
 public:
  void Init(const std::string& appId) override {
    calls_.Record("Init", {appId});
    initialised_ = true;
  }
  bool IsInitialized() const override { return initialised_; }
  CallLog& Calls() { return calls_; }

 private:
  CallLog calls_;
  bool initialised_ = false;
};

}  // namespace platform::sdk
