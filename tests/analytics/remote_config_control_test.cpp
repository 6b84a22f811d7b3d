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

// The reason defaults to None, so a success or a pending fetch needs only its status.
FetchInfo Fetched(FetchInfo::Status status, FetchInfo::FailureReason reason = FetchInfo::FailureReason::None) {
  FetchInfo info;
  info.lastFetchStatus = status;
  info.failureReason = reason;
  return info;
}

class RemoteConfig : public ::testing::Test {
 protected:
  // The service is in place before any control exists, because a control registers its defaults
  // and fetches as it wakes. The listener counts how often the end of loading is announced.
  RemoteConfig() {
    auto fake = std::make_unique<platform::sdk::FakeRemoteConfig>();
    service = fake.get();
    platform::sdk::SdkServices::Of(engine).SetRemoteConfig(std::move(fake));
    EventDispatcher::Instance().RegisterListener(
        EventID::OnCompliteLoad, EventHandler::Keyed(nullptr, "test", [this](const EventParam&) { ++loaded; }));
  }
  // With scene values set before it wakes, as a scene would.
  RemoteConfigControl* Create(std::function<void(RemoteConfigControl&)> scene = {}) {
    // The scope holds back waking until Create returns, so the scene callback must run inside it.
    // The caller then gets a control that has already registered its defaults and started a fetch.
    platform::Engine::ConstructionScope scope(engine);
    control = platform::GameObject::Create("RemoteConfig")->AddComponent<RemoteConfigControl>();
    if (scene) scene(*control);
    return control;
  }
  // Publishes the values first and then completes the fetch that is waiting, so Create or a retry
  // must have started one. The fields do not change here: the copy needs another second of game
  // time.
  void SucceedWith(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [k, v] : values) service->SetRemoteValue(k, v);
    ASSERT_TRUE(service->CompleteFetch(FetchTaskState::Completed, Fetched(FetchInfo::Status::Success)));
  }
  // Reads the list of [key, value] pairs from the newest registration, so after a retry it shows
  // the second set.
  json Defaults() const { return service->Calls().Last("SetDefaultsAsync")->args[0]; }

  platform::Engine engine;
  platform::sdk::FakeRemoteConfig* service = nullptr;
  RemoteConfigControl* control = nullptr;
  int loaded = 0;
};

// Switches are registered as 0 or 1 and the order is part of the expectation. Fields the scene
// leaves alone show the code defaults, such as 25 for the interval.
TEST_F(RemoteConfig, RegistersItsFieldsAsIntegerDefaultsInOrderAndFetchesWithoutCache) {
  Create([](RemoteConfigControl& c) {
    c.resume_ads = true;  // a scene override becomes the default
    c.rating_location = 5;
  });
  EXPECT_EQ(Defaults(), json::parse(R"([["ads_interval", 25], ["resume_ads", 1], ["rating_popup", 0],
      ["rating_location", 5], ["show_open_ads", 0], ["show_open_ads_first_open", 0]])"));
  // The argument 0 is the cache age the fetch accepts, so stored values are not reused.
  EXPECT_EQ(service->Calls().Last("FetchAsync")->args, json::array({0}));
}

// Each round publishes 99 for the interval and ends its fetch without success; the fields must
// still hold the code defaults after all three.
TEST_F(RemoteConfig, WithoutASuccessfulFetchTheCodeDefaultsHold) {
  Create();
  for (auto [status, reason] : {std::pair{FetchInfo::Status::Failure, FetchInfo::FailureReason::Error},
                                std::pair{FetchInfo::Status::Failure, FetchInfo::FailureReason::Throttled},
                                std::pair{FetchInfo::Status::Pending, FetchInfo::FailureReason::None}}) {
    service->SetRemoteValue("ads_interval", "99");
    // The task itself is Completed in every round, so only the status in the info tells the
    // control that there is nothing to copy.
    ASSERT_TRUE(service->CompleteFetch(FetchTaskState::Completed, Fetched(status, reason)));
    // Running past the one-second delay would expose a copy that had been scheduled by mistake.
    engine.RunSeconds(1.5);
    // The previous fetch is used up, so a new one is started for the next round to complete.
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

// Fractions are cut off, not rounded: 30.9 becomes 30 and 3.7 becomes 3. Both "true" and "1" turn
// a switch on.
TEST_F(RemoteConfig, FetchedValuesAreCopiedASecondLaterAndAnnouncedOnce) {
  Create();
  SucceedWith({{"ads_interval", "30.9"},
               {"resume_ads", "true"},
               {"rating_popup", "1"},
               {"rating_location", "3.7"},
               {"show_open_ads", "true"},
               {"show_open_ads_first_open", "false"}});
  // Activation follows the successful fetch at once; only the copy into the fields waits.
  EXPECT_EQ(service->Calls().Count("ActivateAsync"), 1u);
  // The steps of 0.9 and 0.2 seconds put one check on either side of the one-second mark.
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

// One published text for one field, and what the field holds after the copy.
// The scene values (interval 40, rating level 7, every switch on) are not
// the code defaults, so "kept" cannot pass for "reset to the default".
struct PublishedCase {
  // The one remote key this case publishes; it also selects which expectation below uses the
  // case's own value.
  const char* key;
  const char* text;
  // Switch cases leave this at 0, and number cases leave the next member true, because the test
  // does not read them.
  int number;  // ads_interval or rating_location afterwards
  bool on;     // the switch afterwards
};

class Published : public RemoteConfig, public ::testing::WithParamInterface<PublishedCase> {};

// Publishes one text and checks the fields after the copy. For example, "-7" for the interval
// leaves it at 40, and the rating level stays at 7 as well.
TEST_P(Published, ASensibleValueIsCopiedAndAnythingElseKeepsTheValueInUse) {
  const PublishedCase& c = GetParam();
  Create([](RemoteConfigControl& r) {
    r.ads_interval = 40;
    r.rating_location = 7;
    r.resume_ads = r.rating_popup = r.show_open_ads = r.show_open_ads_first_open = true;
  });
  SucceedWith({{c.key, c.text}});
  engine.RunSeconds(1.1);
  const std::string key = c.key;
  // The other fields keep their values whatever one field says.
  EXPECT_EQ(control->ads_interval, key == "ads_interval" ? c.number : 40);
  EXPECT_EQ(control->rating_location, key == "rating_location" ? c.number : 7);
  EXPECT_EQ(control->resume_ads, key == "resume_ads" ? c.on : true);
  EXPECT_EQ(control->show_open_ads, key == "show_open_ads" ? c.on : true);
  EXPECT_TRUE(control->rating_popup);
  EXPECT_TRUE(control->show_open_ads_first_open);
  // A refused text does not make the fetch a failure: the data still counts as fetched.
  EXPECT_TRUE(control->isDataFetched);
}

// The interval's limit ignores the fraction, so 86400.5 gives 86400 while 86401 is refused. The
// sign counts before truncation, so -0.5 is refused and does not become 0. Every switch starts on,
// so the rows expecting false are the ones that show a switch being copied. Cases are named by
// index because texts such as "" or "-7" cannot be part of a test name.
INSTANTIATE_TEST_SUITE_P(
    Values, Published,
    ::testing::Values(
        // Numbers: truncated toward zero when they make sense.
        PublishedCase{"ads_interval", "30.9", 30, true}, PublishedCase{"ads_interval", "45", 45, true},
        PublishedCase{"ads_interval", " 12 ", 12, true}, PublishedCase{"ads_interval", "0", 0, true},
        PublishedCase{"ads_interval", "86400.5", 86400, true}, PublishedCase{"ads_interval", "1e3", 1000, true},
        // ... and the value in use otherwise.
        PublishedCase{"ads_interval", "1e400", 40, true}, PublishedCase{"ads_interval", "abc", 40, true},
        PublishedCase{"ads_interval", "nan", 40, true}, PublishedCase{"ads_interval", "-7", 40, true},
        PublishedCase{"ads_interval", "inf", 40, true}, PublishedCase{"ads_interval", "", 40, true},
        PublishedCase{"ads_interval", "-0.5", 40, true}, PublishedCase{"ads_interval", "0x10", 40, true},
        PublishedCase{"ads_interval", "86401", 40, true}, PublishedCase{"ads_interval", "1e12", 40, true},
        PublishedCase{"ads_interval", "2147483647.5", 40, true}, PublishedCase{"ads_interval", "true", 40, true},
        PublishedCase{"rating_location", "3.7", 3, true}, PublishedCase{"rating_location", "0", 0, true},
        PublishedCase{"rating_location", "-1", 7, true}, PublishedCase{"rating_location", "nan", 7, true},
        PublishedCase{"rating_location", "1e400", 7, true}, PublishedCase{"rating_location", "level 3", 7, true},
        PublishedCase{"rating_location", "100001", 7, true},
        // Switches: a clear yes or no is copied, anything else keeps the value.
        PublishedCase{"resume_ads", "false", 0, false}, PublishedCase{"resume_ads", "0", 0, false},
        PublishedCase{"resume_ads", "OFF", 0, false}, PublishedCase{"resume_ads", "1.0", 0, true},
        PublishedCase{"resume_ads", "abc", 0, true}, PublishedCase{"resume_ads", "2", 0, true},
        PublishedCase{"resume_ads", "nan", 0, true}, PublishedCase{"resume_ads", "", 0, true},
        PublishedCase{"show_open_ads", "no", 0, false}, PublishedCase{"show_open_ads", "-7", 0, true}),
    [](const auto& testInfo) { return "Case" + std::to_string(testInfo.index); });

// The delay runs on scaled game time. Five seconds at scale 0 add nothing to it, and the copy
// comes once 1.1 seconds have run at scale 1.
TEST_F(RemoteConfig, AFetchDuringAPauseIsCopiedOnlyOnceTimeRunsAgain) {
  Create();
  engine.GetTime().TimeScale(0);
  SucceedWith({{"ads_interval", "40"}});
  engine.RunSeconds(5);
  EXPECT_EQ(control->ads_interval, 25);
  engine.GetTime().TimeScale(1);
  engine.RunSeconds(1.1);
  EXPECT_EQ(control->ads_interval, 40);
}

// A retry registers again from the fields as they are now, so a later failed fetch falls back to
// the last good values and not to the code defaults.
TEST_F(RemoteConfig, ARetryRegistersTheLastCopiedValuesAsDefaults) {
  Create();
  SucceedWith({{"ads_interval", "30"}, {"show_open_ads", "true"}});
  engine.RunSeconds(1.1);
  // Posting this event is enough to make an active control register its defaults and fetch again.
  EventDispatcher::Instance().PostEvent(EventID::OnRetryCheckInternet);
  EXPECT_EQ(service->Calls().Count("FetchAsync"), 2u);
  // Indexes 0 and 4 rely on the registration order that the first test fixes.
  EXPECT_EQ(Defaults()[0], json::array({"ads_interval", 30}));
  EXPECT_EQ(Defaults()[4], json::array({"show_open_ads", 1}));
  // Once its owner is inactive the control ignores the event, so the count stays at 2.
  control->Owner()->SetActive(false);
  EventDispatcher::Instance().PostEvent(EventID::OnRetryCheckInternet);
  EXPECT_EQ(service->Calls().Count("FetchAsync"), 2u) << "an inactive control does not listen";
}

}  // namespace
