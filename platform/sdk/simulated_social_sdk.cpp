/*
 * Marks the SDK as started; an empty app id is logged but still accepted.
 */
#include "platform/sdk/simulated_social_sdk.h"

#include "platform/log/log.h"

namespace platform::sdk {

void SimulatedSocialSdk::Init(const std::string& appId) {
  if (appId.empty()) Log::Warn("social: started without an app id");
  initialised_ = true;
}

}  // namespace platform::sdk
