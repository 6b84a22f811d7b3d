#pragma once
// The remote-configuration service of the desktop and headless builds: a
// fetch reads the published values from a local JSON file (see
// RemoteValuesFile) after a delay. A missing or malformed file makes every
// fetch fail, with a log line. A relative path is taken inside the data folder.
#include <map>
#include <optional>
#include <string>

#include "platform/sdk/remote_config_service.h"
#include "platform/sdk/report_timeline.h"

namespace platform {
class Engine;
}

namespace platform::sdk {

class SimulatedRemoteConfig final : public RemoteConfigService {
 public:
  struct Options {
    std::string valuesFile = "remote_config.json";
    double fetchSeconds = 0.5;
  };

  SimulatedRemoteConfig(Engine& engine, Options options);

  void SetDefaultsAsync(const RemoteDefaults& defaults, std::function<void()> done) override;
  void FetchAsync(int64_t cacheExpirationSeconds, std::function<void(FetchTaskState)> done) override;
  FetchInfo Info() const override { return info_; }
  void ActivateAsync(std::function<void(bool)> done) override;
  RemoteConfigValue GetValue(const std::string& key) const override;
  std::vector<std::string> Keys() const override;
  void Pump() override { timeline_.Pump(); }

  // The file a fetch reads.
  std::string ValuesPath() const;
  size_t FilesRead() const { return filesRead_; }

 private:
  Engine& engine_;
  Options options_;
  ReportTimeline timeline_;
  std::map<std::string, std::string> defaults_, fetched_, active_;
  bool fetchedPending_ = false;  // fetched values not yet activated
  int fetchesInFlight_ = 0;
  std::optional<double> lastSuccessRealTime_;
  FetchInfo info_;
  size_t filesRead_ = 0;
};

}  // namespace platform::sdk
