#pragma once
// The attribution service: in-app events with string parameters and ad
// revenue, per installation. Main thread only; nothing fails towards the caller.
//
// The service is started by its own start-up (SdkServices does it with the
// dev key from the settings), not by the game. Events sent before it has
// started are kept and sent when it starts.
#include <string>

#include "platform/sdk/attribution_ad_revenue.h"
#include "platform/sdk/attribution_params.h"
#include "platform/sdk/sdk_backend.h"

namespace platform::sdk {

class AttributionService : public SdkBackend {
 public:
  virtual void InitSdk(const std::string& devKey, const std::string& appId) = 0;
  virtual void SetIsDebug(bool debug) = 0;
  virtual void StartSdk() = 0;
  virtual bool IsStarted() const = 0;
  virtual void SendEvent(const std::string& name, const AttributionParams& parameters) = 0;
  virtual void LogAdRevenue(const AttributionAdRevenue& revenue, const AttributionParams& additional) = 0;
};

}  // namespace platform::sdk
