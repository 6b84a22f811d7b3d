/*
 * Checks how the simulated remote config moves values from defaults, through a fetch of a JSON
 * file in the engine's data folder, to activation. A fetch reads the file but leaves the values in
 * use alone; only ActivateAsync puts them in force. Both answer later, so the Fetch and Activate
 * helpers run the engine for long enough before they return. A failed fetch leaves the last
 * activated values standing.
 */
#include "platform/sdk/simulated_remote_config.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>

#include <unistd.h>

#include "platform/core/engine.h"
#include "platform/sdk/sdk_services.h"

using namespace platform;
using namespace platform::sdk;

namespace {

class SimulatedRemoteConfigTest : public ::testing::Test {
 protected:
  SimulatedRemoteConfig& Install(SimulatedRemoteConfig::Options options = {}) {
    auto sim = std::make_unique<SimulatedRemoteConfig>(engine, options);
    auto& ref = *sim;
    SdkServices::Of(engine).SetRemoteConfig(std::move(sim));
    return ref;
  }
  // Returns the state given to the callback, or nothing if none came within the second that is
  // run. With the default cacheSeconds of 0 the file is read on every call.
  std::optional<FetchTaskState> Fetch(SimulatedRemoteConfig& sim, int64_t cacheSeconds = 0) {
    std::optional<FetchTaskState> result;
    sim.FetchAsync(cacheSeconds, [&](FetchTaskState s) { result = s; });
    engine.RunSeconds(1);
    return result;
  }
  // Activation needs a frame to take effect, so values are read only after it.
  void Activate(SimulatedRemoteConfig& sim) {
    sim.ActivateAsync({});
    engine.RunFrames(1);
  }
  Engine engine;
};

const RemoteDefaults kGameDefaults = {{"ads_interval", 25},   {"resume_ads", 0},    {"rating_popup", 0},
                                      {"rating_location", 2}, {"show_open_ads", 0}, {"show_open_ads_first_open", 0}};

}  // namespace

TEST_F(SimulatedRemoteConfigTest, DefaultsAnswerUntilPublishedValuesAreFetchedAndActivated) {
  auto& sim = Install();
  sim.SetDefaultsAsync(kGameDefaults, {});
  EXPECT_EQ(sim.GetValue("ads_interval").DoubleValue(), 25);
  EXPECT_EQ(sim.GetValue("ads_interval").Source(), RemoteValueSource::Default);
  // A key with neither a default nor a published value still gives an answer, marked as Static.
  EXPECT_EQ(sim.GetValue("unknown").Source(), RemoteValueSource::Static);

  // Publishes two of the six keys, so the others can show that their defaults remain.
  engine.Files().WriteText("remote_config.json", R"({"ads_interval": 30.9, "resume_ads": true})");
  ASSERT_EQ(Fetch(sim), FetchTaskState::Completed);
  const FetchInfo info = sim.Info();
  EXPECT_EQ(info.lastFetchStatus, FetchInfo::Status::Success);
  ASSERT_TRUE(info.fetchTime);
  EXPECT_EQ(info.fetchTime->ToIsoString(), "2026-01-01T12:00:00");  // the local time of the fetch
  EXPECT_EQ(sim.GetValue("ads_interval").DoubleValue(), 25) << "nothing changes before activation";

  Activate(sim);
  EXPECT_DOUBLE_EQ(sim.GetValue("ads_interval").DoubleValue(), 30.9);
  EXPECT_EQ(sim.GetValue("ads_interval").Source(), RemoteValueSource::Remote);
  EXPECT_TRUE(sim.GetValue("resume_ads").BooleanValue());
  EXPECT_EQ(sim.GetValue("rating_location").LongValue(), 2) << "unpublished keys keep their default";
}

TEST_F(SimulatedRemoteConfigTest, AMissingOrMalformedFileFailsEveryFetchAndKeepsTheValues) {
  auto& sim = Install();
  sim.SetDefaultsAsync(kGameDefaults, {});
  EXPECT_EQ(sim.Info().failureReason, FetchInfo::FailureReason::NotFetched);
  EXPECT_EQ(Fetch(sim), FetchTaskState::Faulted);  // no file yet
  EXPECT_EQ(sim.Info().lastFetchStatus, FetchInfo::Status::Failure);
  EXPECT_EQ(sim.Info().failureReason, FetchInfo::FailureReason::Error);

  engine.Files().WriteText("remote_config.json", R"({"ads_interval": 40})");
  ASSERT_EQ(Fetch(sim), FetchTaskState::Completed);
  Activate(sim);
  // A link in the file's place is not followed: it may lead out of the data folder.
  const std::string outside = engine.Files().Path() + "-outside.json";
  { std::ofstream(outside) << R"({"ads_interval": 99})"; }
  // symlink fails if the name already exists, so the real file has to go first.
  engine.Files().Remove("remote_config.json");
  ASSERT_EQ(symlink(outside.c_str(), engine.Files().FullPath("remote_config.json").c_str()), 0);
  EXPECT_EQ(Fetch(sim), FetchTaskState::Faulted);
  // The failed fetch left nothing new to activate: the value stays 40, and the 99 behind the link
  // is never seen.
  Activate(sim);
  EXPECT_EQ(sim.GetValue("ads_interval").LongValue(), 40);
  std::remove(outside.c_str());
  // Text that is cut short and valid JSON that is not an object fail alike.
  for (const char* broken : {"{\"ads_interval\": ", "[40]", ""}) {
    SCOPED_TRACE(broken);
    engine.Files().WriteText("remote_config.json", broken);
    EXPECT_EQ(Fetch(sim), FetchTaskState::Faulted);
    Activate(sim);
    EXPECT_EQ(sim.GetValue("ads_interval").LongValue(), 40) << "the last good values stay in use";
  }
}

TEST_F(SimulatedRemoteConfigTest, TheCacheExpirationDecidesWhetherTheFileIsReadAgain) {
  auto& sim = Install();
  engine.Files().WriteText("remote_config.json", R"({"ads_interval": 40})");
  Fetch(sim, 3600);
  // The first fetch is about a second old, well within 3600 s, so this one succeeds without
  // reading the file.
  Fetch(sim, 3600);
  EXPECT_EQ(sim.FilesRead(), 1u);
  EXPECT_EQ(sim.Info().lastFetchStatus, FetchInfo::Status::Success);
  Fetch(sim, 0);
  Fetch(sim, 0);
  // One read from the cached pair and two from the pair with no cache time make 3.
  EXPECT_EQ(sim.FilesRead(), 3u);
}

TEST_F(SimulatedRemoteConfigTest, AFetchInFlightIsPendingAndCompletesWhileTheGameIsFrozen) {
  auto& sim = Install();
  engine.Files().WriteText("remote_config.json", R"({"ads_interval": 40})");
  // Stops scaled game time; the fetch still completes, so its delay can't depend on that clock.
  engine.GetTime().TimeScale(0);
  std::optional<FetchTaskState> first;
  // Reads the status from inside the first callback, when the second fetch, sent ten frames later,
  // is still waiting. The status must not turn to Success until the last fetch is done.
  sim.FetchAsync(0, [&](FetchTaskState s) {
    first = s;
    EXPECT_EQ(sim.Info().lastFetchStatus, FetchInfo::Status::Pending) << "the second fetch is still out";
  });
  // Sets the two fetches apart so that they don't complete in the same frame.
  engine.RunFrames(10);
  sim.FetchAsync(0, {});
  EXPECT_EQ(sim.Info().lastFetchStatus, FetchInfo::Status::Pending);
  engine.RunSeconds(1);
  EXPECT_EQ(first, FetchTaskState::Completed);
  EXPECT_EQ(sim.Info().lastFetchStatus, FetchInfo::Status::Success);
}

TEST_F(SimulatedRemoteConfigTest, ARelativePathIsInsideTheDataFolderAndAnAbsoluteOneIsKept) {
  SimulatedRemoteConfig::Options options;
  options.valuesFile = "published.json";
  // Each Install hands a new simulator to the services, so the path is read at once and no earlier
  // reference is kept.
  EXPECT_EQ(Install(options).ValuesPath(), engine.Files().FullPath("published.json"));
  options.valuesFile = "/etc/fizzmug/published.json";
  EXPECT_EQ(Install(options).ValuesPath(), "/etc/fizzmug/published.json");
  options.valuesFile = "";
  auto& none = Install(options);
  EXPECT_EQ(Fetch(none), FetchTaskState::Faulted);
}
