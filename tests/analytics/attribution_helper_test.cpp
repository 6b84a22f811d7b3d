// Attribution events: the counted ones persist per installation, the others
// follow the shared name rule.
#include "analytics/attribution_helper.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/sdk/fake_attribution.h"
#include "platform/sdk/sdk_services.h"
#include "platform/store/sqlite_store.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace {

using nlohmann::json;
using Id = AttributionHelper::eventId;

// One launch of the game on a store kept in a file.
class Launch {
 public:
  // The store goes onto the engine before the helper is added, so the helper finds the saved
  // counts when it starts. Nothing starts until a frame runs, which the tests decide for
  // themselves.
  explicit Launch(const std::string& store) {
    engine.SetStore(platform::SqliteStore::Open(store));
    auto fake = std::make_unique<platform::sdk::FakeAttribution>();
    // The raw pointer is taken before the move, because the services own the fake afterwards.
    service = fake.get();
    platform::sdk::SdkServices::Of(engine).SetAttribution(std::move(fake));
    platform::GameObject::Create("Attribution")->AddComponent<AttributionHelper>();
  }
  // Gives the arguments of the newest send as [name, [[key, value], ...]]. At least one event must
  // have been sent, since the result is dereferenced unchecked.
  json Last() const { return service->Calls().Last("SendEvent")->args; }

  platform::Engine engine;
  platform::sdk::FakeAttribution* service = nullptr;
};

// Nine logs in the first launch leave 9 in the file, so the tenth, made after the restart, is sent
// as "10".
TEST(Attribution, CountsGoOnFromTheStoredValuesAfterARestart) {
  platform::testkit::TempFolder folder;
  {
    // The inner block destroys this launch and its engine before the second one opens the same
    // file.
    Launch first(folder.File("prefs.db"));
    // One frame lets the helper start; without it the counts would stay at zero.
    first.engine.RunFrames(1);
    EXPECT_EQ(first.service->Calls().Last("SetIsDebug")->args, json::array({false}));
    for (int i = 0; i < 9; ++i) AttributionHelper::Log(Id::af_rewarded_ad_displayed);
    AttributionHelper::Log(Id::af_inters_api_called);
    EXPECT_EQ(first.Last(), json::parse(R"(["af_inters_api_called", [["af_inters_api_called", "1"]]])"));
  }
  Launch second(folder.File("prefs.db"));
  second.engine.RunFrames(1);
  AttributionHelper::Log(Id::af_rewarded_ad_displayed);
  EXPECT_EQ(second.Last(), json::parse(R"(["af_rewarded_ad_displayed", [["af_rewarded_ad_displayed", "10"]]])"));
  // The count is stored as an integer, though it is sent as text.
  EXPECT_EQ(second.engine.Store().GetInt("af_rewarded_ad_displayed"), 10);
  EXPECT_EQ(AttributionHelper::Count(Id::af_inters_api_called), 1);
}

// The helper exists here, but no frame has run, so neither Log nor SetEvent can advance the count.
TEST(Attribution, ALogBeforeTheHelperStartsSendsCountZeroAndStoresNothing) {
  platform::testkit::TempFolder folder;
  Launch launch(folder.File("prefs.db"));
  AttributionHelper::Log(Id::af_rewarded_api_called);
  EXPECT_EQ(launch.Last(), json::parse(R"(["af_rewarded_api_called", [["af_rewarded_api_called", "0"]]])"));
  EXPECT_FALSE(launch.engine.Store().HasKey("af_rewarded_api_called"));
  EXPECT_EQ(AttributionHelper::SetEvent(Id::af_rewarded_api_called), 0);
}

// A counted event needs the helper and is dropped without one, while LogEvent goes straight to the
// service.
TEST(Attribution, WithoutAHelperOnlyPlainEventsAreSent) {
  platform::Engine engine;
  auto fake = std::make_unique<platform::sdk::FakeAttribution>();
  auto* service = fake.get();
  platform::sdk::SdkServices::Of(engine).SetAttribution(std::move(fake));
  AttributionHelper::Log(Id::af_inters_api_called);
  EXPECT_EQ(service->Calls().Count("SendEvent"), 0u);
  AttributionHelper::LogEvent("completed_level_3");
  EXPECT_EQ(service->Calls().Last("SendEvent")->args, json::parse(R"(["completed_level_3", []])"))
      << "no parameters is an empty list, not a missing one";
}

TEST(Attribution, PlainEventNamesFollowTheRuleAndCountedOnesGoAsWritten) {
  platform::testkit::TempFolder folder;
  Launch launch(folder.File("prefs.db"));
  launch.engine.RunFrames(1);
  // The name is put in lower case and cut to 32 characters, ending in "lon"; parameter keys and
  // values keep their case.
  AttributionHelper::LogEvent("AF_Inters_Ad_Eligible_With_A_Long_Tail", {{"Where", "Home"}, {"a", "b"}});
  EXPECT_EQ(launch.Last(), json::parse(R"(["af_inters_ad_eligible_with_a_lon", [["Where", "Home"], ["a", "b"]]])"));
  AttributionHelper::Log(Id::af_inters_ad_eligible);
  EXPECT_EQ(launch.Last()[0], "af_inters_ad_eligible");
  platform::testkit::LogCapture log;
  AttributionHelper::LogEvent("");
  EXPECT_TRUE(log.Has("eventName IsNullOrEmpty"));
}

}  // namespace
