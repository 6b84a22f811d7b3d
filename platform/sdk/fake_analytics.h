#pragma once
// The analytics service for tests: records every call (parameters as
// [["name", value], ...] keeping their JSON type: string, integer or
// floating), and holds dependency checks until the test completes them:
//   fake.CompleteDependencyCheckOnWorker(DependencyStatus::Available);
// runs the continuation on a thread of its own (as the real service does)
// and joins it before returning.
#include <vector>

#include "platform/sdk/analytics_service.h"
#include "platform/sdk/call_log.h"

namespace platform::sdk {

class FakeAnalytics final : public AnalyticsService {
 public:
  void CheckAndFixDependenciesAsync(DependencyCheckDone done) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override {
    calls_.Record("SetAnalyticsCollectionEnabled", {enabled});
  }
  void LogEvent(const std::string& name) override { calls_.Record("LogEvent", {name}); }
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override {
    calls_.Record("SetUserProperty", {name, value});
  }
  void SetUserId(const std::string& id) override { calls_.Record("SetUserId", {id}); }

  CallLog& Calls() { return calls_; }
  size_t PendingDependencyChecks() const { return pendingChecks_.size(); }
  // Complete the oldest pending check; false when none is pending.
  bool CompleteDependencyCheck(DependencyStatus status);
  bool CompleteDependencyCheckOnWorker(DependencyStatus status);

  static nlohmann::json ToJson(const std::vector<AnalyticsParameter>& parameters);

 private:
  CallLog calls_;
  std::vector<DependencyCheckDone> pendingChecks_;
};

}  // namespace platform::sdk
