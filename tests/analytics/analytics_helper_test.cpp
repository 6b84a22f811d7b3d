// The analytics helper: the dependency check and its status machine, the
// name and parameter rules, and the level names.
#include "analytics/analytics_helper.h"

#include <gtest/gtest.h>

#include "core/player_prefs_save.h"
#include "core/util.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/sdk/fake_analytics.h"
#include "platform/sdk/sdk_services.h"
#include "tests/support/log_capture.h"

namespace {

using nlohmann::json;
using platform::sdk::DependencyStatus;

// Runs the helper against a simulated analytics service whose dependency check waits until a test
// answers it. Create adds the helper, the first frame starts the check, the answer sets the status
// from a worker thread, and later frames finish the start-up. Ready goes through all of this for
// tests that only care about what is logged. The service's call log shows what was really sent.
class Analytics : public ::testing::Test {
 protected:
  Analytics() {
    auto fake = std::make_unique<platform::sdk::FakeAnalytics>();
    // The plain pointer is taken before ownership moves to the engine's services. It is used
    // afterwards to answer checks and read the log.
    service = fake.get();
    platform::sdk::SdkServices::Of(engine).SetAnalytics(std::move(fake));
  }
  // Runs no frame, so the check has not been started on return. A second call replaces the helper
  // field, so a test that needs the first helper must keep its pointer.
  AnalyticsHelper* Create() {
    helper = platform::GameObject::Create("AnalyticsHelper")->AddComponent<AnalyticsHelper>();
    return helper;
  }
  // Start-up with the check answered: ready for logging.
  void Ready() {
    // The steps depend on each other: a check can be answered only once a frame has started it,
    // and the status reaches Initialized only in the frames after the answer. A failed ASSERT here
    // leaves this function, not the calling test.
    Create();
    engine.RunFrames(1);
    ASSERT_TRUE(service->CompleteDependencyCheckOnWorker(DependencyStatus::Available));
    engine.RunFrames(2);
    ASSERT_EQ(AnalyticsHelper::Status(), AnalyticsStatus::Initialized);
    // Removes the start-up calls, so counts in the tests start from zero.
    service->Calls().Clear();
  }
  // Gives the arguments of the latest event, or a null value when none was sent, so a comparison
  // then fails instead of reading an empty result.
  json Logged() {
    const auto last = service->Calls().Last("LogEvent");
    return last ? last->args : json();
  }

  platform::Engine engine;
  platform::sdk::FakeAnalytics* service = nullptr;
  AnalyticsHelper* helper = nullptr;
};

TEST_F(Analytics, EventsBeforeTheCheckSucceedsAreDroppedThenTheHelperInitialises) {
  Create();
  engine.RunFrames(1);
  EXPECT_EQ(AnalyticsHelper::Status(), AnalyticsStatus::Checking);
  EXPECT_EQ(service->PendingDependencyChecks(), 1u);
  AnalyticsHelper::LogEvent("start_level_001");
  EXPECT_EQ(service->Calls().Count("LogEvent"), 0u);
  ASSERT_TRUE(service->CompleteDependencyCheckOnWorker(DependencyStatus::Available));
  // No frame has run since the answer, so the worker's write alone accounts for this status. The
  // step to Initialized, which also switches collection on, needs the frames below.
  EXPECT_EQ(AnalyticsHelper::Status(), AnalyticsStatus::Available) << "written on the worker thread";
  engine.RunFrames(2);
  EXPECT_EQ(AnalyticsHelper::Status(), AnalyticsStatus::Initialized);
  EXPECT_EQ(service->Calls().Last("SetAnalyticsCollectionEnabled")->args, json::array({true}));
  AnalyticsHelper::LogEvent("start_level_001");
  EXPECT_EQ(Logged(), json::array({"start_level_001"}));
}

TEST_F(Analytics, AFailedCheckFaultsAndNothingIsEverSent) {
  Create();
  engine.RunFrames(1);
  // The capture has to exist before the check is answered, or the error would be logged unseen.
  platform::testkit::LogCapture log;
  service->CompleteDependencyCheckOnWorker(DependencyStatus::UnavailableMissing);
  engine.RunFrames(2);
  EXPECT_EQ(AnalyticsHelper::Status(), AnalyticsStatus::Faulted);
  EXPECT_TRUE(log.Has("unavailable_missing", platform::LogLevel::Error));
  AnalyticsHelper::LogEvent("start_level_001");
  // The other logging calls are tried as well, because each of them has to respect the faulted
  // status.
  AnalyticsHelper::LogLevelUp("cup", "3");
  AnalyticsHelper::LogEarnVirtualCurrency(5, "coins");
  EXPECT_EQ(service->Calls().Count("LogEvent"), 0u);
  EXPECT_EQ(service->Calls().Count("SetAnalyticsCollectionEnabled"), 0u);
}

TEST_F(Analytics, ACheckStillRunningAfterFiveSecondsReportsCheckingAndALateSuccessEnablesLogging) {
  Create();
  std::vector<AnalyticsStatus> reported;
  helper->StartRoutine(AnalyticsHelper::DoCheckStatus([&](AnalyticsStatus s) { reported.push_back(s); }));
  // The limit is five seconds: nothing is reported at 4.9, and at 4.9 + 0.2 = 5.1 the routine
  // gives up and passes on the status as it stands, Checking.
  engine.RunSeconds(4.9);
  EXPECT_TRUE(reported.empty());
  engine.RunSeconds(0.2);
  EXPECT_EQ(reported, (std::vector<AnalyticsStatus>{AnalyticsStatus::Checking}));
  service->CompleteDependencyCheckOnWorker(DependencyStatus::Available);
  engine.RunFrames(1);
  // The status stops at Available because the start-up routine is no longer waiting to move it on.
  // Events are accepted in this state too, as the next lines show.
  EXPECT_EQ(AnalyticsHelper::Status(), AnalyticsStatus::Available);
  AnalyticsHelper::LogEvent("late");
  EXPECT_EQ(Logged(), json::array({"late"}));
  EXPECT_EQ(service->Calls().Count("SetAnalyticsCollectionEnabled"), 0u) << "collection is not switched on late";
}

TEST_F(Analytics, WithoutAHelperEverythingReportsFaultedAndLogsNothing) {
  std::vector<AnalyticsStatus> reported;
  // No helper is created, so nothing could run a routine. Both calls have to answer through their
  // callbacks before they return, which gives two Faulted entries without a frame.
  AnalyticsHelper::CheckAndFixDependencies([&](AnalyticsStatus s) { reported.push_back(s); });
  AnalyticsHelper::InitializeAnalytics([&](AnalyticsStatus s) { reported.push_back(s); });
  EXPECT_EQ(reported, (std::vector<AnalyticsStatus>(2, AnalyticsStatus::Faulted)));
  EXPECT_EQ(AnalyticsHelper::Status(), AnalyticsStatus::Faulted);
  EXPECT_EQ(AnalyticsHelper::DependencyStatus(), DependencyStatus::UnavailableOther);
  AnalyticsHelper::LogEvent("x");
  // The whole log is checked, not just events: without a helper the service is not even asked for
  // its dependencies.
  EXPECT_TRUE(service->Calls().Empty());
}

TEST_F(Analytics, TheFirstHelperStaysTheLiveOne) {
  AnalyticsHelper* first = Create();
  Create();
  EXPECT_EQ(AnalyticsHelper::Instance(), first);
  EXPECT_TRUE(first->Owner()->SurvivesSceneLoads());
}

// The given name goes in and the sent name is what the service must receive.
struct NameCase {
  const char* name;
  std::string given;
  std::string sent;
};

class EventNames : public Analytics, public ::testing::WithParamInterface<NameCase> {};

TEST_P(EventNames, AreCutToThirtyTwoCharactersAndLowerCased) {
  // Names only reach the service once the helper is initialised; before that the event would be
  // dropped and there would be nothing to compare.
  Ready();
  AnalyticsHelper::LogEvent(GetParam().given);
  EXPECT_EQ(Logged(), json::array({GetParam().sent}));
}

// Length is counted in characters, not bytes. In the last row 31 letters and one two-byte letter
// make 32 characters in 33 bytes, so that letter stays whole and the "b" goes. It also stays a
// capital, so lower-casing leaves it alone. The "b" is a separate literal because a hex escape
// would otherwise take it in as another digit.
INSTANTIATE_TEST_SUITE_P(
    Rules, EventNames,
    ::testing::Values(NameCase{"Forty", "Event_Name_That_Is_Forty_Chars_Long_xyz", "event_name_that_is_forty_chars_l"},
                      NameCase{"ThirtyTwoWhole", "ABCDEFGHIJKLMNOPQRSTUVWXYZ_12345",
                               "abcdefghijklmnopqrstuvwxyz_12345"},
                      NameCase{"ThirtyOne", "abcdefghijklmnopqrstuvwxyz_1234", "abcdefghijklmnopqrstuvwxyz_1234"},
                      NameCase{"LetterNotCutInHalf",
                               std::string(31, 'a') + "\xC3\x89"
                                                      "b",
                               std::string(31, 'a') + "\xC3\x89"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(Analytics, AnEmptyNameIsRefusedWithAWarning) {
  Ready();
  platform::testkit::LogCapture log;
  AnalyticsHelper::LogEvent("");
  // The empty name is caught before the service is called, so the warning is the only trace.
  EXPECT_TRUE(log.Has("eventName IsNullOrEmpty"));
  EXPECT_EQ(service->Calls().Count("LogEvent"), 0u);
}

TEST_F(Analytics, ParametersAreConvertedByTheirKindInTheirOrder) {
  Ready();
  // Each value's type decides its form. In text, every capital after the first character gets an
  // underscore before it and then all is lower-cased: "iPhone" gives "i_phone", "ABC" gives
  // "a_b_c". Text with a space is only lower-cased, and text that already has an underscore is
  // left as it is. Floats and both integer types stay numbers, while a double, a bool and a
  // missing value are sent as empty text. Parameter names are lower-cased.
  AnalyticsHelper::LogEvent("Screen", {{"Scene", std::string("HomeScene")},
                                       {"device", std::string("iPhone")},
                                       {"caps", std::string("ABC")},
                                       {"mode", std::string("2D")},
                                       {"title", std::string("Level Start")},
                                       {"kept", std::string("Home_Scene")},
                                       {"Ratio", 1.5f},
                                       {"count", int32_t{7}},
                                       {"big", int64_t{1} << 40},
                                       {"precise", 2.25},
                                       {"flag", true},
                                       {"missing", std::monostate{}}});
  EXPECT_EQ(Logged(), json::parse(R"(["screen", [["scene", "home_scene"], ["device", "i_phone"], ["caps", "a_b_c"],
      ["mode", "2_d"], ["title", "level start"], ["kept", "Home_Scene"], ["ratio", 1.5], ["count", 7],
      ["big", 1099511627776], ["precise", ""], ["flag", ""], ["missing", ""]]])"));
}

TEST_F(Analytics, TheStandardEventsUseTheServicesOwnNames) {
  Ready();
  AnalyticsHelper::LogLevelUp("barista", "4");
  EXPECT_EQ(service->Calls().Last("SetUserProperty")->args, json::array({"Level", "4"}));
  EXPECT_EQ(Logged(), json::parse(R"(["level_reached", [["character_name", "barista"], ["level_number", "4"]]])"));
  AnalyticsHelper::LogSpendVirtualCurrency(30, "coins");
  EXPECT_EQ(Logged(), json::parse(R"(["currency_spent", [["amount", 30], ["currency_name", "coins"]]])"));
  // An empty character name and a missing property value both stop the call early, so the property
  // count remains at the 1 from the first level-up.
  AnalyticsHelper::LogLevelUp("", "4");
  AnalyticsHelper::SetUser("x", std::nullopt);
  EXPECT_EQ(service->Calls().Count("SetUserProperty"), 1u);
}

TEST_F(Analytics, RemoteDataIsNeverFetchedAndTimesOutInGameTime) {
  Create();
  std::vector<AnalyticsStatus> reported;
  // The last argument is the time-out in seconds. Three seconds with the time scale at 0 add
  // nothing to it; 1.1 seconds at normal scale pass the limit of 1.
  AnalyticsHelper::FetchRemoteData([&](AnalyticsStatus s) { reported.push_back(s); }, 12, 1.0f);
  engine.GetTime().TimeScale(0);
  engine.RunSeconds(3);
  EXPECT_TRUE(reported.empty()) << "game time stood still";
  engine.GetTime().TimeScale(1);
  engine.RunSeconds(1.1);
  EXPECT_EQ(reported, (std::vector<AnalyticsStatus>{AnalyticsStatus::TimeOut}));
  // Nothing was fetched, so the caller's own default comes back.
  EXPECT_EQ(AnalyticsHelper::RemoteGetValueInt("ads_interval", 9), 9);
  Util::SetReachabilityProvider([] { return false; });
  AnalyticsHelper::FetchRemoteData([&](AnalyticsStatus s) { reported.push_back(s); });
  // Offline, the answer comes within the call, so no frame is needed and the newest entry is
  // already Faulted.
  EXPECT_EQ(reported.back(), AnalyticsStatus::Faulted);
}

// The same number is saved as both the started and the won level; start and win are the names
// expected from it.
struct LevelCase {
  int number;
  std::string start, win;
};

class LevelNames : public Analytics, public ::testing::WithParamInterface<LevelCase> {};

// Ready is not needed here: the names are built from the saved level numbers and nothing is sent.
TEST_P(LevelNames, AreZeroPaddedToThreeDigits) {
  PlayerPrefsSave::levelstart(GetParam().number);
  PlayerPrefsSave::level(GetParam().number);
  EXPECT_EQ(AnalyticsHelper::ConvertLogStartLevel(), GetParam().start);
  EXPECT_EQ(AnalyticsHelper::ConvertLogWinLevel(), GetParam().win);
}

// Three digits is a minimum width, not a limit: 7 becomes 007 and 99 becomes 099, while 1234 keeps
// all four digits. A negative number gets no zeros, so -1 stays -1.
INSTANTIATE_TEST_SUITE_P(Levels, LevelNames,
                         ::testing::Values(LevelCase{0, "start_level_000", "win_level_000"},
                                           LevelCase{7, "start_level_007", "win_level_007"},
                                           LevelCase{42, "start_level_042", "win_level_042"},
                                           LevelCase{99, "start_level_099", "win_level_099"},
                                           LevelCase{100, "start_level_100", "win_level_100"},
                                           LevelCase{1234, "start_level_1234", "win_level_1234"},
                                           LevelCase{-1, "start_level_-1", "win_level_-1"}));

}  // namespace
