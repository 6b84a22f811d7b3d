// The remote values: defaults registered from the fields, a fetch, and the
// copy one second of game time after a successful one.
#include "analytics/remote_config_control.h"

#include <gtest/gtest.h>

#include "core/event_dispatcher.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/sdk/fake_remote_config.h"
#include "platform/sdk/sdk_services.h"

namespace {

using nlohmann::json;
using platform::sdk::FetchInfo;
using platform::sdk::FetchTaskState;

// Only the status and the reason are set; the other fields keep what FetchInfo gives them. A
// success needs no reason, so the reason defaults to None.
FetchInfo Fetched(FetchInfo::Status status, FetchInfo::FailureReason reason = FetchInfo::FailureReason::None) {
  FetchInfo info;
  info.lastFetchStatus = status;
  info.failureReason = reason;
  return info;
}

class RemoteConfig : public ::testing::Test {
 protected:
  // The raw pointer is taken before the move, because SdkServices owns the fake afterwards. The
  // fake has to be in place before Create, since the control registers its defaults and fetches
  // with no further call from the test.
  RemoteConfig() {
    auto fake = std::make_unique<platform::sdk::FakeRemoteConfig>();
    service = fake.get();
    platform::sdk::SdkServices::Of(engine).SetRemoteConfig(std::move(fake));
    EventDispatcher::Instance().RegisterListener(
        EventID::OnCompliteLoad, EventHandler::Keyed(nullptr, "test", [this](const EventParam&) { ++loaded; }));
  }
  // With scene values set before it wakes, as a scene would.
  RemoteConfigControl* Create(std::function<void(RemoteConfigControl&)> scene = {}) {
    // The component is created under the fixture's engine, and the scope stays open while the
    // scene callback runs. The callback can therefore change fields before they are read as
    // defaults.
    platform::Engine::ConstructionScope scope(engine);
    control = platform::GameObject::Create("RemoteConfig")->AddComponent<RemoteConfigControl>();
    if (scene) scene(*control);
    return control;
  }
  // The values go in first, as text, and only then is the fetch completed, so they are there when
  // the control activates them. Completing the fetch copies nothing yet; the test still has to run
  // the engine for more than a second.
  void SucceedWith(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [k, v] : values) service->SetRemoteValue(k, v);
    ASSERT_TRUE(service->CompleteFetch(FetchTaskState::Completed, Fetched(FetchInfo::Status::Success)));
  }
  // Reads the latest registration, so after a retry it shows the new defaults and not the first
  // ones. The argument is an array of [key, value] pairs, and at least one SetDefaultsAsync call
  // must have been recorded.
  json Defaults() const { return service->Calls().Last("SetDefaultsAsync")->args[0]; }

  platform::Engine engine;
  platform::sdk::FakeRemoteConfig* service = nullptr;
  RemoteConfigControl* control = nullptr;
  int loaded = 0;
};

TEST_F(RemoteConfig, RegistersItsFieldsAsIntegerDefaultsInOrderAndFetchesWithoutCache) {
  Create([](RemoteConfigControl& c) {
    c.resume_ads = true;  // a scene override becomes the default
    c.rating_location = 5;
  });
  // The arrays compare by position, so this pins the order of the keys as well as their values.
  // Booleans are expected as 1 and 0: resume_ads, set to true above, appears as 1.
  EXPECT_EQ(Defaults(), json::parse(R"([["ads_interval", 25], ["resume_ads", 1], ["rating_popup", 0],
      ["rating_location", 5], ["show_open_ads", 0], ["show_open_ads_first_open", 0]])"));
  EXPECT_EQ(service->Calls().Last("FetchAsync")->args, json::array({0}));
}

TEST_F(RemoteConfig, WithoutASuccessfulFetchTheCodeDefaultsHold) {
  Create();
  // In all three rounds the task itself ends as Completed and only the fetch status differs. A
  // finished task is thus not enough for the copy; the status has to be Success.
  for (auto [status, reason] : {std::pair{FetchInfo::Status::Failure, FetchInfo::FailureReason::Error},
                                std::pair{FetchInfo::Status::Failure, FetchInfo::FailureReason::Throttled},
                                std::pair{FetchInfo::Status::Pending, FetchInfo::FailureReason::None}}) {
    // A value unlike the default of 25 makes a wrong copy visible in the checks below.
    service->SetRemoteValue("ads_interval", "99");
    ASSERT_TRUE(service->CompleteFetch(FetchTaskState::Completed, Fetched(status, reason)));
    // Longer than the one second delay, so a copy wrongly scheduled by this round would have
    // happened by now.
    engine.RunSeconds(1.5);
    // Starts a new fetch for the next round to complete. After the last round it is simply left
    // open.
    control->FetchDataAsync();
  }
  EXPECT_EQ(control->ads_interval, 25);
  EXPECT_FALSE(control->resume_ads);
  EXPECT_FALSE(control->rating_popup);
  EXPECT_EQ(control->rating_location, 2);
  EXPECT_FALSE(control->show_open_ads);
  EXPECT_FALSE(control->show_open_ads_first_open);
  EXPECT_FALSE(control->isDataFetched);
  EXPECT_EQ(loaded, 0);
}

TEST_F(RemoteConfig, FetchedValuesAreCopiedASecondLaterAndAnnouncedOnce) {
  Create();
  // Numbers arrive as text with fractions, which are cut off and not rounded: 30.9 becomes 30 and
  // 3.7 becomes 3. Both "true" and "1" count as true.
  SucceedWith({{"ads_interval", "30.9"}, {"resume_ads", "true"}, {"rating_popup", "1"},
               {"rating_location", "3.7"}, {"show_open_ads", "true"}, {"show_open_ads_first_open", "false"}});
  EXPECT_EQ(service->Calls().Count("ActivateAsync"), 1u);
  // The two runs lie on either side of the delay: 0.9 s is too early, and 0.9 + 0.2 = 1.1 s is
  // past it.
  engine.RunSeconds(0.9);
  EXPECT_EQ(control->ads_interval, 25) << "not before the second is up";
  engine.RunSeconds(0.2);
  EXPECT_EQ(control->ads_interval, 30);
  EXPECT_TRUE(control->resume_ads);
  EXPECT_TRUE(control->rating_popup);
  EXPECT_EQ(control->rating_location, 3);
  EXPECT_TRUE(control->show_open_ads);
  EXPECT_FALSE(control->show_open_ads_first_open);
  EXPECT_TRUE(control->isDataFetched);
  EXPECT_EQ(loaded, 1);
}

struct TruncationCase {
  const char* text;
  int interval;
};

class Truncation : public RemoteConfig, public ::testing::WithParamInterface<TruncationCase> {};

// Each case starts from the default of 25, so a result of 25 means that the fetched text was not
// taken over.
TEST_P(Truncation, TowardZeroAndOutOfRangeKeepsTheValue) {
  Create();
  SucceedWith({{"ads_interval", GetParam().text}});
  engine.RunSeconds(1.1);
  EXPECT_EQ(control->ads_interval, GetParam().interval);
}

// -2.5 gives -2, where rounding down would give -3. 1e12 does not fit an int, so 25 stays.
// 2147483647.5 is above the largest int only by its fraction and still gives 2147483647, so a
// range check must not turn it away.
INSTANTIATE_TEST_SUITE_P(Values, Truncation,
                         ::testing::Values(TruncationCase{"30.9", 30}, TruncationCase{"45", 45},
                                           TruncationCase{"-2.5", -2}, TruncationCase{"1e12", 25},
                                           TruncationCase{"2147483647.5", 2147483647}));

TEST_F(RemoteConfig, AFetchDuringAPauseIsCopiedOnlyOnceTimeRunsAgain) {
  Create();
  // The delay is counted in scaled game time. With a scale of 0 the five seconds below add nothing
  // to it, and the copy stays pending instead of being dropped.
  engine.GetTime().TimeScale(0);
  SucceedWith({{"ads_interval", "40"}});
  engine.RunSeconds(5);
  EXPECT_EQ(control->ads_interval, 25);
  engine.GetTime().TimeScale(1);
  engine.RunSeconds(1.1);
  EXPECT_EQ(control->ads_interval, 40);
}

TEST_F(RemoteConfig, ARetryRegistersTheLastCopiedValuesAsDefaults) {
  Create();
  SucceedWith({{"ads_interval", "30"}, {"show_open_ads", "true"}});
  engine.RunSeconds(1.1);
  EventDispatcher::Instance().PostEvent(EventID::OnRetryCheckInternet);
  // One fetch came from Create and the second from the retry event.
  EXPECT_EQ(service->Calls().Count("FetchAsync"), 2u);
  // The copied 30 is registered as a number, although it was fetched as text. Index 0 is
  // ads_interval and index 4 is show_open_ads, in the order the defaults are registered.
  EXPECT_EQ(Defaults()[0], json::array({"ads_interval", 30}));
  EXPECT_EQ(Defaults()[4], json::array({"show_open_ads", 1}));
  control->Owner()->SetActive(false);
  EventDispatcher::Instance().PostEvent(EventID::OnRetryCheckInternet);
  EXPECT_EQ(service->Calls().Count("FetchAsync"), 2u) << "an inactive control does not listen";
}

}  // namespace
