/*
 * Queues dependency-check callbacks in call order and releases them one at a time, either on the
 * caller's thread or on a worker that is joined.
 */
#include "platform/sdk/fake_analytics.h"

#include <thread>

namespace platform::sdk {

nlohmann::json FakeAnalytics::ToJson(const std::vector<AnalyticsParameter>& parameters) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& p : parameters)
    std::visit([&](const auto& v) { out.push_back(nlohmann::json::array({p.name, v})); }, p.value);
  return out;
}

void FakeAnalytics::CheckAndFixDependenciesAsync(DependencyCheckDone done) {
  calls_.Record("CheckAndFixDependenciesAsync");
  pendingChecks_.push_back(std::move(done));
}

void FakeAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  // An empty list gives [name, []], which tests can tell from the name-only overload's [name].
  calls_.Record("LogEvent", nlohmann::json::array({name, ToJson(parameters)}));
}

bool FakeAnalytics::CompleteDependencyCheck(DependencyStatus status) {
  if (pendingChecks_.empty()) return false;
  DependencyCheckDone done = std::move(pendingChecks_.front());
  // Removed before the call, so `done` may start another check, which appends to this vector.
  pendingChecks_.erase(pendingChecks_.begin());
  if (done) done(status);
  return true;
}

bool FakeAnalytics::CompleteDependencyCheckOnWorker(DependencyStatus status) {
  if (pendingChecks_.empty()) return false;
  DependencyCheckDone done = std::move(pendingChecks_.front());
  pendingChecks_.erase(pendingChecks_.begin());
  std::thread worker([done = std::move(done), status] {
    if (done) done(status);
  });
  // Once joined, everything `done` wrote is visible to the caller; a `done` that waits for this
  // thread would never finish.
  worker.join();
  return true;
}

}  // namespace platform::sdk
