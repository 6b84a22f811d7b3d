/*
 * Turns events and revenue reports into timestamped JSON lines and appends them to a file. The
 * expected order is InitSdk with a key, then StartSdk; until then Emit, which both senders go
 * through, queues lines in waiting_, and StartSdk flushes them. Nothing here locks, so the calls
 * belong on one thread.
 */
#include "platform/sdk/simulated_attribution.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace platform::sdk {
namespace {

nlohmann::ordered_json ToJson(const AttributionParams& params) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [k, v] : params) out[k] = v;
  return out;
}

}  // namespace

SimulatedAttribution::SimulatedAttribution(Engine& engine) : engine_(engine), file_(engine.Files(), kFileName) {}

void SimulatedAttribution::InitSdk(const std::string& devKey, const std::string& appId) {
  // The key is only tested for being empty, not stored. A failed call leaves an earlier successful
  // initialisation in force.
  if (devKey.empty()) {
    Log::Error("attribution: no dev key is configured; the service will not start");
    return;
  }
  initialised_ = true;
  Log::Info("attribution: initialised", appId.empty() ? "" : " for app ", appId);
}

void SimulatedAttribution::StartSdk() {
  if (started_) return;
  // The queue survives this refusal, so InitSdk followed by another StartSdk still delivers it.
  if (!initialised_) {
    Log::Error("attribution: StartSdk before a successful InitSdk; ", waiting_.size(), " events keep waiting");
    return;
  }
  started_ = true;
  Log::Info("attribution: started");
  while (!waiting_.empty()) {
    file_.Append(waiting_.front());
    waiting_.pop_front();
  }
}

void SimulatedAttribution::Emit(nlohmann::ordered_json line) {
  // Stamped when sent, so a queued line keeps its original time.
  line["time"] = engine_.Clock().Now().ToIsoString();
  // With `replace`, invalid UTF-8 is substituted in the log text; the default handler would throw.
  if (debug_) Log::Info("attribution: ", line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
  if (started_) {
    file_.Append(line);
    return;
  }
  // With 1000 lines waiting, the next one pushes out the oldest and the size stays 1000. The
  // warning appears once per object.
  if (waiting_.size() >= kMaxWaiting) {
    waiting_.pop_front();
    if (!droppedLogged_) Log::Warn("attribution: not started; the oldest waiting events are being dropped");
    droppedLogged_ = true;
  }
  waiting_.push_back(std::move(line));
}

void SimulatedAttribution::SendEvent(const std::string& name, const AttributionParams& parameters) {
  nlohmann::ordered_json line;
  line["event"] = name;
  line["params"] = ToJson(parameters);
  Emit(std::move(line));
}

void SimulatedAttribution::LogAdRevenue(const AttributionAdRevenue& revenue, const AttributionParams& additional) {
  nlohmann::ordered_json line;
  line["ad_revenue"] = {{"monetization_network", revenue.monetizationNetwork},
                        {"mediation_network", ToString(revenue.mediationNetwork)},
                        {"currency", revenue.currencyCode},
                        {"revenue", revenue.revenue}};
  line["params"] = ToJson(additional);
  Emit(std::move(line));
}

}  // namespace platform::sdk
