#pragma once
// The analytics service: a dependency check, then events with typed
// parameters, user properties and a user id.
//
// Rules:
// - CheckAndFixDependenciesAsync returns at once and calls `done` ON A WORKER
//   THREAD, never the main thread. Whatever `done` writes must be safe to read
//   from the main thread (an atomic word); the game polls it each frame.
// - Everything else is main thread only and never fails towards the caller.
// - LogEvent by name alone and LogEvent with an empty list are different calls.
#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/analytics_parameter.h"
#include "platform/sdk/dependency_status.h"
#include "platform/sdk/sdk_backend.h"

namespace platform::sdk {

class AnalyticsService : public SdkBackend {
 public:
  using DependencyCheckDone = std::function<void(DependencyStatus)>;

  virtual void CheckAndFixDependenciesAsync(DependencyCheckDone done) = 0;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetUserId(const std::string& id) = 0;
};

}  // namespace platform::sdk
