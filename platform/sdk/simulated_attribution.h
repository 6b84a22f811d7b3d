#pragma once
// The attribution service of the desktop and headless builds: every event
// and revenue report is appended as one JSON line to `attribution.jsonl` in
// the data folder:
//   {"event":"af_inters_api_called","params":{"af_inters_api_called":"3"},"time":"..."}
//   {"ad_revenue":{"monetization_network":...,"mediation_network":...,"currency":...,"revenue":...},
//    "params":{...},"time":"..."}
// Lines sent before StartSdk wait in memory (at most kMaxWaiting, older ones
// dropped with a log line) and are written, in order, when it starts. The dev
// key is never written or logged.
#include <deque>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/sdk/attribution_service.h"
#include "platform/sdk/json_lines_file.h"

namespace platform {
class Engine;
}

namespace platform::sdk {

class SimulatedAttribution final : public AttributionService {
 public:
  static constexpr const char* kFileName = "attribution.jsonl";
  static constexpr size_t kMaxWaiting = 1000;

  explicit SimulatedAttribution(Engine& engine);

  void InitSdk(const std::string& devKey, const std::string& appId) override;
  void SetIsDebug(bool debug) override { debug_ = debug; }
  void StartSdk() override;
  bool IsStarted() const override { return started_; }
  void SendEvent(const std::string& name, const AttributionParams& parameters) override;
  void LogAdRevenue(const AttributionAdRevenue& revenue, const AttributionParams& additional) override;

  bool Debug() const { return debug_; }
  size_t Waiting() const { return waiting_.size(); }

 private:
  void Emit(nlohmann::ordered_json line);

  Engine& engine_;
  JsonLinesFile file_;
  bool initialised_ = false;
  bool started_ = false;
  bool debug_ = false;
  bool droppedLogged_ = false;
  std::deque<nlohmann::ordered_json> waiting_;
};

}  // namespace platform::sdk
