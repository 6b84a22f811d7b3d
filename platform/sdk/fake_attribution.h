#pragma once
// The attribution service for tests: records every call, parameters in order.
#include "platform/sdk/attribution_service.h"
#include "platform/sdk/call_log.h"

namespace platform::sdk {

class FakeAttribution final : public AttributionService {
 public:
  void InitSdk(const std::string& devKey, const std::string& appId) override {
    calls_.Record("InitSdk", {devKey, appId});
  }
  void SetIsDebug(bool debug) override { calls_.Record("SetIsDebug", {debug}); }
  void StartSdk() override {
    calls_.Record("StartSdk");
    started_ = true;
  }
  bool IsStarted() const override { return started_; }
  void SendEvent(const std::string& name, const AttributionParams& parameters) override;
  void LogAdRevenue(const AttributionAdRevenue& revenue, const AttributionParams& additional) override;

  CallLog& Calls() { return calls_; }
  // Parameters as recorded: [["key", "value"], ...] in the order given.
  static nlohmann::json ToJson(const AttributionParams& params);

 private:
  CallLog calls_;
  bool started_ = false;
};

}  // namespace platform::sdk
