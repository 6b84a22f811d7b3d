/*
 * Tests how the simulated attribution service holds back, writes and logs its events. Events sent
 * before a successful start wait, and reach the JSON-lines file only after InitSdk with a
 * non-empty key followed by StartSdk. Each test makes its own engine, so its file and clock start
 * afresh.
 */
#include "platform/sdk/simulated_attribution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jsonl_reader.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/sdk/sdk_services.h"

using namespace platform;
using namespace platform::sdk;

namespace {

// The object is an ordered_json, so iteration gives the keys in the order they stand in the file;
// a plain json would sort them and hide a wrong order.
std::vector<std::string> Keys(const nlohmann::ordered_json& o) {
  std::vector<std::string> keys;
  for (auto it = o.begin(); it != o.end(); ++it) keys.push_back(it.key());
  return keys;
}

}  // namespace

TEST(SimulatedAttributionTest, EventsAndRevenueAreJsonLinesWithParametersInOrder) {
  Engine engine;
  SimulatedAttribution sim(engine);
  sim.InitSdk("dev-key", "");
  sim.StartSdk();
  sim.SendEvent("af_inters_api_called", {{"af_inters_api_called", "3"}});
  sim.SendEvent("af_inters_ad_eligible", {});
  sim.LogAdRevenue({"sim_network", MediationNetworkId::AdMediationSdk, "USD", 0.012},
                   {{"ad_platform", "sim_mediation"}, {"ad_source", "sim_network"}, {"value", "0.012"}});
  const auto lines = sdk_test::ReadJsonLines(engine.Files(), SimulatedAttribution::kFileName);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].dump(),
            R"({"event":"af_inters_api_called","params":{"af_inters_api_called":"3"},"time":"2026-01-01T12:00:00"})");
  EXPECT_TRUE(lines[1]["params"].is_object());
  EXPECT_EQ(lines[1]["params"].size(), 0u) << "an empty map, not a missing one";
  // A revenue record carries an ad_revenue object where the other records have event.
  EXPECT_EQ(Keys(lines[2]), (std::vector<std::string>{"ad_revenue", "params", "time"}));
  EXPECT_EQ(lines[2]["ad_revenue"]["mediation_network"], "ad_mediation_sdk");
  EXPECT_DOUBLE_EQ(lines[2]["ad_revenue"]["revenue"].get<double>(), 0.012);
  EXPECT_EQ(Keys(lines[2]["params"]), (std::vector<std::string>{"ad_platform", "ad_source", "value"}));
}

TEST(SimulatedAttributionTest, EventsBeforeTheStartWaitAndAreWrittenInOrderWhenItStarts) {
  Engine engine;
  SimulatedAttribution sim(engine);
  sim.SendEvent("first", {});
  sim.StartSdk();  // no dev key yet: refused, the event keeps waiting
  EXPECT_FALSE(sim.IsStarted());
  sim.InitSdk("", "");
  sim.StartSdk();
  EXPECT_FALSE(sim.IsStarted()) << "an empty dev key is no key";
  sim.SendEvent("second", {});
  EXPECT_FALSE(engine.Files().Exists(SimulatedAttribution::kFileName));
  // Both refused starts left the queue alone: one event came before them and one after, and
  // neither is lost.
  EXPECT_EQ(sim.Waiting(), 2u);
  sim.InitSdk("dev-key", "");
  sim.StartSdk();
  sim.SendEvent("third", {});
  const auto lines = sdk_test::ReadJsonLines(engine.Files(), SimulatedAttribution::kFileName);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "first");
  EXPECT_EQ(lines[1]["event"], "second");
  EXPECT_EQ(lines[2]["event"], "third");
}

TEST(SimulatedAttributionTest, TheDevKeyIsNeitherWrittenNorLogged) {
  Engine engine;
  std::string logged;
  // Set before the service is fetched, so that anything logged while it starts is searched for the
  // key as well.
  Log::SetSink([&](LogLevel, std::string_view text) { logged += std::string(text) + "\n"; });
  auto& attribution = SdkServices::Of(engine).Attribution();  // started with the key from the settings
  attribution.SetIsDebug(true);
  attribution.SendEvent("completed_level_1", {});
  Log::SetSink(nullptr);
  EXPECT_TRUE(attribution.IsStarted());
  // A missing file becomes empty text, which fails the search for the event below instead of
  // letting the search for the key pass unnoticed.
  const auto file = engine.Files().ReadText(SimulatedAttribution::kFileName).value_or("");
  EXPECT_NE(file.find("completed_level_1"), std::string::npos);
  EXPECT_NE(logged.find("completed_level_1"), std::string::npos) << "debug mode logs each line";
  EXPECT_EQ(file.find("sim-attribution-dev-key"), std::string::npos);
  EXPECT_EQ(logged.find("sim-attribution-dev-key"), std::string::npos);
}
