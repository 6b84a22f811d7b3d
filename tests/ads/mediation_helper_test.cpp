// MediationHelper: its own start-up of the mediation SDK, the interval rule
// of its interstitial, the display milestones, the rewarded callback on the
// legacy report and the revenue it sends.
#include "ads/mediation_helper.h"

#include <gtest/gtest.h>

#include "analytics/analytics_helper.h"
#include "analytics/remote_config_control.h"
#include "core/util.h"
#include "native_ads_fixture.h"
#include "platform/device/fake_android_bridge.h"
#include "platform/sdk/fake_remote_config.h"
#include "platform/sdk/sdk_setting_keys.h"
#include "platform/settings/settings.h"

namespace native_testing {
namespace {

using nlohmann::json;
using platform::GameObject;
using platform::sdk::MediationAdInfo;
using Names = std::vector<std::string>;

// Puts the fakes and an AnalyticsHelper in place but creates no MediationHelper, so a test can
// change settings or SDK state before the helper starts. The helper's effects are then read back
// from three call logs: mediation, attribution and analytics.
class MediationHelperTest : public NativeAdsTest {
 protected:
  MediationHelperTest() {
    platform::sdk::SdkServices::Of(engine).SetRemoteConfig(std::make_unique<platform::sdk::FakeRemoteConfig>());
    bridge = engine.AddSystem(std::make_unique<platform::FakeAndroidBridge>(engine));
    GameObject::Create("Analytics")->AddComponent<AnalyticsHelper>();
    AnalyticsHelper::DependencyStatus(platform::sdk::DependencyStatus::Available);
  }

  // The key is assigned inside the construction scope, before the helper completes its own set-up
  // when the scope ends. The first test depends on this order: the key from the settings is found
  // on the helper after this function returns, so it cannot have been filled in before the
  // assignment here.
  MediationHelper* MakeHelper(const std::string& appKey = "") {
    platform::Engine::ConstructionScope scope(engine);
    auto* helper = GameObject::Create("MediationHelper")->AddComponent<MediationHelper>();
    helper->appKey_android = appKey;
    return helper;
  }

  // Attribution event names, in order.
  Names Sent() const {
    Names names;
    for (const auto& c : attribution->Calls().Find("SendEvent")) names.push_back(c.args[0]);
    return names;
  }
  // Analytics events sent by name alone.
  Names Logged() const {
    Names names;
    // An event with parameters has a second argument holding the list, as ad_impression does, and
    // is left out here. Revenue events therefore don't disturb the comparisons of plain names.
    for (const auto& c : analytics->Calls().Find("LogEvent"))
      if (c.args.size() == 1) names.push_back(c.args[0]);
    return names;
  }

  // The engine owns the bridge through AddSystem; this is a plain pointer for reading the toasts.
  platform::FakeAndroidBridge* bridge = nullptr;
};

TEST_F(MediationHelperTest, StartsTheSdkOnItsOwnWithTheConfiguredKey) {
  // Must be set before MakeHelper, because the helper has taken its key by the time that call
  // returns.
  platform::Settings::Of(engine).Set(platform::sdk::setting_keys::kMediationAppKey, "k9setting");
  MakeHelper();
  EXPECT_EQ(MediationHelper::Instance()->appKey_android, "k9setting");
  // A value the clock would not give, so the comparison after the frame proves that the start-up
  // wrote the stamp.
  Util::timeLastShowAds() = -1;
  // The SDK start-up happens in the first frame, not at creation; the other tests that emit
  // reports also run one frame first.
  engine.RunFrames(1);
  EXPECT_EQ(mediation->Calls().Names(), (Names{"SetConsent", "SetMetaData", "SetMetaData", "ValidateIntegration",
                                               "Init", "SetBannerAdaptive", "LoadInterstitial"}));
  const auto& calls = mediation->Calls().All();
  EXPECT_EQ(calls[0].args, json::array({true}));
  EXPECT_EQ(calls[1].args, json::array({"do_not_sell", "false"}));
  EXPECT_EQ(calls[2].args, json::array({"is_child_directed", "false"}));
  EXPECT_EQ(calls[4].args, json::array({"k9setting"}));
  EXPECT_EQ(calls[5].args, json::array({"standard", true}));
  EXPECT_EQ(Util::timeLastShowAds(), Util::timeNow());

  engine.SetApplicationPaused(true);
  EXPECT_EQ(mediation->Calls().Last("OnApplicationPause")->args, json::array({true}));
}

TEST_F(MediationHelperTest, CheckShowInterstitialShowsOnlyAfterTheIntervalAndAlwaysRunsTheCallbackAtOnce) {
  struct Case {
    int elapsed;
    bool ready;
    int remoteInterval;  // 0: no remote values, the default 25
    bool shows;
  };
  // Both conditions must hold: the interval has passed, bound included, and an ad is ready. So 25
  // of 25 shows, 9 of 10 does not, and 400 of 10 without a ready ad does not either.
  const Case cases[] = {
      {24, true, 0, false}, {25, true, 0, true},  {26, true, 0, true},  {25, false, 0, false},
      {0, true, 0, false},  {9, true, 10, false}, {10, true, 10, true}, {400, false, 10, false},
  };
  MediationHelper* helper = MakeHelper("key");
  engine.RunFrames(1);
  RemoteConfigControl* remote = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE("elapsed " + std::to_string(c.elapsed) + (c.ready ? " ready" : " not ready") + " interval " +
                 std::to_string(c.remoteInterval));
    // The remote object is created at the first row that needs it and stays for the rest. Rows
    // with interval 0 must therefore come first: after that point a 0 would be written into
    // ads_interval instead of meaning the default 25.
    if (c.remoteInterval && !remote) remote = GameObject::Create("Remote")->AddComponent<RemoteConfigControl>();
    if (remote) remote->ads_interval = c.remoteInterval;
    mediation->SetInterstitialReady(c.ready);
    mediation->Calls().Clear();
    analytics->Calls().Clear();
    // Moves the stamp back instead of the clock forward, so each row has its exact elapsed time
    // whatever the row before it did.
    Util::timeLastShowAds() = Util::timeNow() - c.elapsed;
    int ran = 0;
    helper->CheckShowInterstitial([&] { ++ran; });
    EXPECT_EQ(ran, 1) << "the callback runs at once, shown or not";
    EXPECT_EQ(mediation->Calls().Count("ShowInterstitial"), c.shows ? 1u : 0u);
    // The analytics event goes with a real show; a refused request logs nothing although its
    // callback runs.
    EXPECT_EQ(Logged(), c.shows ? Names{"show_interstitial"} : Names{});
    // The callback stays stored after it has run; running it does not empty the member.
    ASSERT_TRUE(helper->oncompliteInter);
  }

  // showInterstitial has no interval: a ready ad shows right after a close.
  Util::timeLastShowAds() = Util::timeNow();
  // Elapsed is 0 at this point, which CheckShowInterstitial would refuse, so a show here proves
  // that the interval is not consulted.
  mediation->SetInterstitialReady(true);
  mediation->Calls().Clear();
  int ran = 0;
  helper->showInterstitial([&] { ++ran; });
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(mediation->Calls().Last("ShowInterstitial")->args, json::array({""}));
  helper->showInterstitial({});  // no callback is fine
}

TEST_F(MediationHelperTest, EveryOpenedInterstitialSendsItsDisplayMilestoneOnce) {
  MakeHelper("key");
  engine.RunFrames(1);
  // Emitting on the report directly stands in for the SDK, so displays are counted without any
  // show request.
  auto& opened = mediation->Reports().interstitial.opened;
  opened.Emit(MediationAdInfo{});
  opened.Emit(MediationAdInfo{});
  EXPECT_EQ(Sent(), (Names{"af_inters_displayed", "af_inters_displayed_1_times", "af_inters_displayed",
                           "af_inters_displayed_2_times"}));
  EXPECT_EQ(engine.Store().GetString("af_inters_displayed_2_times"), "1");

  // A milestone already stored (an earlier run) is not sent again; there is no upper limit.
  engine.Store().SetString("af_inters_displayed_3_times", "1");
  attribution->Calls().Clear();
  opened.Emit(MediationAdInfo{});
  // The display before this took the count to 3, and the one after it makes 40 + 1 = 41, which
  // still gets a milestone.
  Util::CountShowInter() = 40;
  opened.Emit(MediationAdInfo{});
  EXPECT_EQ(Sent(), (Names{"af_inters_displayed", "af_inters_displayed", "af_inters_displayed_41_times"}));
  EXPECT_EQ(Util::CountShowInter(), 41);
  // The legacy form only writes a debug line.
  attribution->Calls().Clear();
  mediation->Reports().legacy.interstitial.opened.Emit();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MediationHelperTest, ReportsThatDoMoreThanADebugLine) {
  MakeHelper("key");
  engine.RunFrames(1);
  auto& r = mediation->Reports();
  MediationAdInfo info;
  info.adUnit = "interstitial";
  info.adNetwork = "net";
  info.instanceName = "inst";
  info.revenue = 0.0125;
  // One row per report: the attribution names it sends, the interstitial loads it asks for and the
  // revenue events it causes. Zeros and empty lists matter as much as the rest, since they pin
  // down what a report must not do.
  struct Case {
    const char* report;
    std::function<void()> emit;
    Names sent;
    size_t loads;
    size_t impressions;
  };
  // Revenue goes out on the rewarded report and on the interstitial's show-succeeded report, not
  // on opened or closed, so an ad is not counted twice. A failed show and a close each ask for the
  // next interstitial at once. The legacy ready report sends nothing, while the current one sends
  // an attribution event.
  const Case cases[] = {
      {"rewarded opened", [&] { r.rewarded.opened.Emit(info); }, {"af_rewarded_ad_displayed"}, 0, 0},
      {"rewarded available", [&] { r.rewarded.available.Emit(info); }, {"af_rewarded_api_called"}, 0, 0},
      {"rewarded rewarded",
       [&] {
         r.rewarded.rewarded.Emit({"p", "coin", 1}, info);
       },
       {},
       0,
       1},
      {"interstitial ready", [&] { r.interstitial.ready.Emit(info); }, {"af_inters_api_called"}, 0, 0},
      {"interstitial show succeeded", [&] { r.interstitial.showSucceeded.Emit(info); }, {}, 0, 1},
      {"interstitial show failed",
       [&] {
         r.interstitial.showFailed.Emit({3, "not ready"}, info);
       },
       {},
       1,
       0},
      {"interstitial closed", [&] { r.interstitial.closed.Emit(info); }, {}, 1, 0},
      {"banner loaded", [&] { r.banner.loaded.Emit(info); }, {}, 0, 0},
      {"legacy interstitial ready", [&] { r.legacy.interstitial.ready.Emit(); }, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    // The logs are emptied for each row, so the counts below belong to this one report.
    attribution->Calls().Clear();
    analytics->Calls().Clear();
    mediation->Calls().Clear();
    Util::timeLastShowAds() = -5;
    c.emit();
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(mediation->Calls().Count("LoadInterstitial"), c.loads);
    EXPECT_EQ(Impressions().size(), c.impressions);
    // The -5 set before the emit must survive every report but the close; a failed show, for one,
    // leaves the pacing stamp alone.
    EXPECT_EQ(Util::timeLastShowAds(), std::string(c.report) == "interstitial closed" ? Util::timeNow() : -5);
  }
}

TEST_F(MediationHelperTest, TrackAdRevenueSendsSixTextParameters) {
  MediationHelper* helper = MakeHelper("key");
  MediationAdInfo info;
  info.adUnit = "rewarded_video";
  info.adNetwork = "net";
  info.instanceName = "inst";
  // The value travels as text in plain decimal notation: 1e-05 becomes "0.00001", not an exponent
  // form. A missing revenue still sends the event, with an empty value.
  for (const auto& [revenue, text] : std::vector<std::pair<std::optional<double>, std::string>>{
           {0.0125, "0.0125"}, {std::nullopt, ""}, {1e-05, "0.00001"}, {0.0008, "0.0008"}}) {
    SCOPED_TRACE(text);
    info.revenue = revenue;
    helper->TrackAdRevenue(info);
    // The log is not cleared between rounds, so the last entry is the one just sent.
    EXPECT_EQ(
        Impressions().back().args,
        json::array({"ad_impression",
                     json::array({json::array({"ad_platform", "test_mediation"}), json::array({"ad_source", "net"}),
                                  json::array({"ad_unit_name", "inst"}), json::array({"ad_format", "rewarded_video"}),
                                  json::array({"value", text}), json::array({"currency", "USD"})})}));
  }
}

TEST_F(MediationHelperTest, TheRewardComesOnTheLegacyReportAndAMissingVideoShowsTheNotice) {
  MediationHelper* helper = MakeHelper("key");
  engine.RunFrames(1);
  int rewards = 0;
  // With no video available the request ends in the notice and no show call, yet the callback is
  // kept, as the legacy report right after demonstrates.
  helper->showRewardedVideo([&] { ++rewards; });
  EXPECT_EQ(bridge->Toasts(), (Names{"Ads not ready yet!"}));
  EXPECT_FALSE(mediation->Calls().Last("ShowRewardedVideo"));
  mediation->Reports().legacy.rewarded.rewarded.Emit({"p", "coin", 1});
  EXPECT_EQ(rewards, 1) << "the stored callback runs on the legacy report even without a show";

  // Starts the count again for the second half, where a video is available and the show call does
  // reach the SDK.
  rewards = 0;
  mediation->SetRewardedVideoAvailable(true);
  helper->showRewardedVideo([&] { ++rewards; });
  EXPECT_EQ(mediation->Calls().Last("ShowRewardedVideo")->args, json::array({""}));
  EXPECT_EQ(Logged(), (Names{"show_rewarded_video"}));
  EXPECT_EQ(rewards, 0);
  // Both forms of the report are subscribed. Paying out on one alone keeps a reward announced
  // through both from being given twice.
  mediation->Reports().rewarded.rewarded.Emit({"p", "coin", 1}, MediationAdInfo{});
  EXPECT_EQ(rewards, 0) << "the current form reports revenue only";
  mediation->Reports().legacy.rewarded.rewarded.Emit({"p", "coin", 1});
  EXPECT_EQ(rewards, 1);
  // Still the one notice from the first request; the request that found a video adds none.
  EXPECT_EQ(bridge->Toasts().size(), 1u);
}

TEST_F(MediationHelperTest, BannerCallsAndHandlersOnlyWhileActive) {
  MediationHelper* helper = MakeHelper("key");
  engine.RunFrames(1);
  helper->loadBanner();
  helper->hideBanner();
  EXPECT_EQ(mediation->Calls().Last("LoadBanner")->args, json::array({"standard", "bottom"}));
  EXPECT_TRUE(mediation->Calls().Last("HideBanner"));
  EXPECT_EQ(Logged(), (Names{"show_banner", "hide_banner"}));

  // Kept so that the count after reactivation can be compared with it; a larger number would mean
  // handlers were added on top of old ones.
  const size_t handlers = helper->SubscribedHandlers();
  EXPECT_EQ(handlers, 52u) << "every report of the SDK, current and legacy";
  EXPECT_EQ(mediation->Reports().interstitial.ready.SubscriberCount(), 1u);
  helper->Owner()->SetActive(false);
  EXPECT_EQ(helper->SubscribedHandlers(), 0u);
  EXPECT_EQ(mediation->Reports().interstitial.ready.SubscriberCount(), 0u);
  // While active, this report sends af_inters_api_called, so an empty list shows that the inactive
  // helper no longer hears the SDK.
  mediation->Reports().interstitial.ready.Emit(MediationAdInfo{});
  EXPECT_TRUE(Sent().empty());
  helper->Owner()->SetActive(true);
  EXPECT_EQ(helper->SubscribedHandlers(), handlers);
  EXPECT_EQ(mediation->Reports().interstitial.ready.SubscriberCount(), 1u) << "not twice after coming back";
}

TEST_F(MediationHelperTest, TheLastHelperCreatedIsTheInstance) {
  MediationHelper* first = MakeHelper("a");
  EXPECT_EQ(MediationHelper::Instance(), first);
  // The first helper is still there when the second is made; the newer one simply takes over as
  // the instance.
  MediationHelper* second = MakeHelper("b");
  EXPECT_EQ(MediationHelper::Instance(), second);
}

}  // namespace
}  // namespace native_testing
