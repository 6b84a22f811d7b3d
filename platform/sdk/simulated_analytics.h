#pragma once
// The analytics service of the desktop and headless builds: every event is
// appended as one JSON line to `analytics.jsonl` in the data folder:
//   {"event":"start_level_001","params":{"level":1},"time":"2026-01-01T12:00:00"}
// (params keep their order and type; "time" is the local date-time).
//
// The dependency check runs on a worker thread, like the real one. It waits
// there until the engine's real time has passed the configured delay (the
// frame loop tells it, so the virtual clock decides, not the wall clock),
// then reports the configured status from that thread. A web build without
// threads answers from Pump instead, on the same clock.
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/analytics_service.h"
#include "platform/sdk/json_lines_file.h"

namespace platform {
class Engine;
}

namespace platform::sdk {

class SimulatedAnalytics final : public AnalyticsService {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  struct Options {
    bool dependenciesAvailable = true;
    double checkSeconds = 0.5;
    bool collectionEnabled = true;  // until the game says otherwise
  };

  SimulatedAnalytics(Engine& engine, Options options);
  ~SimulatedAnalytics() override;

  void CheckAndFixDependenciesAsync(DependencyCheckDone done) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override;
  void LogEvent(const std::string& name) override;
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void SetUserId(const std::string& id) override;
  void Pump() override;

  // Waits for every check whose delay has passed to finish on its thread
  // (tests, shutdown). Checks still waiting for the clock are left running.
  void JoinFinishedChecks();
  size_t ChecksRunning() const;

  bool CollectionEnabled() const { return collectionEnabled_; }
  const std::map<std::string, std::string>& UserProperties() const { return userProperties_; }
  const std::string& UserId() const { return userId_; }

 private:
  struct Check {
    double due;
    std::thread thread;
  };
  void Write(const std::string& name, const std::vector<AnalyticsParameter>* parameters);

  Engine& engine_;
  Options options_;
  JsonLinesFile file_;
  bool collectionEnabled_;
  std::map<std::string, std::string> userProperties_;
  std::string userId_;

  // Shared with the check threads.
  mutable std::mutex mutex_;
  std::condition_variable clockMoved_;
  double realTimeSeen_ = 0;
  bool stopping_ = false;
  std::vector<Check> checks_;  // main thread only
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  // A web page without threads: Pump answers each check once its time is due.
  struct WaitingCheck {
    double due;
    DependencyCheckDone done;
  };
  std::vector<WaitingCheck> waiting_;
#endif
};

}  // namespace platform::sdk
