/*
 * Checks the simulated analytics service on a real engine: the dependency check that answers from
 * another thread, and the events it writes to a JSON-lines file. The tests hand the service to the
 * engine's SdkServices, step the engine where time matters, and read written events back through
 * the engine's files. The check's answer crosses threads, so it is passed in atomics that the main
 * thread reads.
 */
#include "platform/sdk/simulated_analytics.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "jsonl_reader.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/sdk/sdk_services.h"

using namespace platform;
using namespace platform::sdk;

namespace {

// What the game keeps: one word written by the worker, polled by the main thread.
constexpr int kNotYet = -1;

class SimulatedAnalyticsTest : public ::testing::Test {
 protected:
  // Takes the reference before the move, because the unique_ptr gives up the service on its way to
  // SdkServices. The reference is good only while that service stays installed.
  SimulatedAnalytics& Install(SimulatedAnalytics::Options options) {
    auto sim = std::make_unique<SimulatedAnalytics>(engine, options);
    auto& ref = *sim;
    SdkServices::Of(engine).SetAnalytics(std::move(sim));
    return ref;
  }
  // Polls once per frame, as the game does, for at most `limit` frames.
  int PollUntilAnswered(SimulatedAnalytics& sim, int limit) {
    // Returns the number of the frame, counted from 1, after which the answer was seen. The join
    // comes before the load, so a check that was due in this frame is counted in it and not one
    // frame later.
    for (int frame = 1; frame <= limit; ++frame) {
      engine.RunFrames(1);
      sim.JoinFinishedChecks();  // a check whose time has come has finished after this
      if (status.load() != kNotYet) return frame;
    }
    return -1;
  }

  Engine engine;
  std::atomic<int> status{kNotYet};
  std::atomic<bool> onMainThread{true};
};

}  // namespace

TEST_F(SimulatedAnalyticsTest, TheDependencyCheckAnswersFromAWorkerThreadWhenItsTimeHasCome) {
  SimulatedAnalytics::Options options;
  options.checkSeconds = 0.5;
  auto& sim = Install(options);
  const auto mainThread = std::this_thread::get_id();
  sim.CheckAndFixDependenciesAsync([&, mainThread](DependencyStatus s) {
    // Stored before status, as the main thread stops polling once status changes and then reads
    // this flag.
    onMainThread = std::this_thread::get_id() == mainThread;
    status = static_cast<int>(s);
  });
  EXPECT_EQ(sim.ChecksRunning(), 1u);
  // At 60 frames a second 0.5 s is 30 frames; the limit of 120 leaves room to report a late answer
  // as a wrong number.
  EXPECT_EQ(PollUntilAnswered(sim, 120), 30);  // 0.5 s of the engine's clock
  EXPECT_EQ(status.load(), static_cast<int>(DependencyStatus::Available));
  EXPECT_FALSE(onMainThread.load());
  EXPECT_EQ(sim.ChecksRunning(), 0u);
}

TEST_F(SimulatedAnalyticsTest, AnUnavailableServiceSaysSo) {
  SimulatedAnalytics::Options options;
  options.dependenciesAvailable = false;
  options.checkSeconds = 0;
  auto& sim = Install(options);
  sim.CheckAndFixDependenciesAsync([&](DependencyStatus s) { status = static_cast<int>(s); });
  EXPECT_EQ(PollUntilAnswered(sim, 10), 1);
  EXPECT_EQ(status.load(), static_cast<int>(DependencyStatus::UnavailableOther));
}

TEST(SimulatedAnalyticsShutdownTest, ShuttingDownWithACheckStillWaitingNeitherHangsNorAnswers) {
  // Lives outside the inner block, so it is still there if the callback runs while the engine is
  // being destroyed.
  std::atomic<bool> answered{false};
  {
    Engine engine;
    SimulatedAnalytics::Options options;
    // Far beyond the two frames run below, so the check is still waiting when the engine goes.
    options.checkSeconds = 1000;
    auto sim = std::make_unique<SimulatedAnalytics>(engine, options);
    sim->CheckAndFixDependenciesAsync([&](DependencyStatus) { answered = true; });
    SdkServices::Of(engine).SetAnalytics(std::move(sim));
    engine.RunFrames(2);
  }
  EXPECT_FALSE(answered.load());
}

TEST_F(SimulatedAnalyticsTest, EveryEventIsOneWellFormedJsonLineWithTypedParameters) {
  auto& sim = Install({});
  sim.LogEvent("start_level_001");
  sim.LogEvent("ad_impression",
               {{"ad_platform", "sim_mediation"}, {"value", 0.0125}, {"count", 3}, {"currency", std::string("USD")}});
  sim.LogEvent("empty_list", {});
  const auto lines = sdk_test::ReadJsonLines(engine.Files(), SimulatedAnalytics::kFileName);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].dump(), R"({"event":"start_level_001","params":{},"time":"2026-01-01T12:00:00"})");
  const auto& p = lines[1]["params"];
  std::vector<std::string> keys;
  // Collected in file order: the parameters must come out as they were passed in, not sorted by
  // name.
  for (auto it = p.begin(); it != p.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"ad_platform", "value", "count", "currency"}));
  EXPECT_TRUE(p["value"].is_number_float());
  EXPECT_DOUBLE_EQ(p["value"].get<double>(), 0.0125);
  EXPECT_TRUE(p["count"].is_number_integer());
  EXPECT_TRUE(p["currency"].is_string());
  EXPECT_EQ(lines[2]["params"].size(), 0u);
}

TEST_F(SimulatedAnalyticsTest, NothingIsWrittenWhileCollectionIsOff) {
  SimulatedAnalytics::Options options;
  options.collectionEnabled = false;
  auto& sim = Install(options);
  sim.LogEvent("dropped");
  sim.SetAnalyticsCollectionEnabled(true);
  sim.LogEvent("kept");
  sim.SetUserProperty("Level", "3");
  sim.SetUserId("player-1");
  const auto lines = sdk_test::ReadJsonLines(engine.Files(), SimulatedAnalytics::kFileName);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["event"], "kept");
  EXPECT_EQ(sim.UserProperties().at("Level"), "3");
  EXPECT_EQ(sim.UserId(), "player-1");
}

TEST_F(SimulatedAnalyticsTest, OddNamesAreWrittenAndWarnedAbout) {
  std::vector<std::string> warnings;
  Log::SetSink([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Warning) warnings.emplace_back(text);
  });
  auto& sim = Install({});
  sim.LogEvent("Level Start!");
  sim.LogEvent("ok_name", {{"bad key", std::string("x")}});
  // The sink holds a reference to the local warnings, so it is removed before the test ends.
  Log::SetSink(nullptr);
  EXPECT_EQ(sdk_test::ReadJsonLines(engine.Files(), SimulatedAnalytics::kFileName).size(), 2u);
  EXPECT_EQ(warnings.size(), 2u);
}
