// Rewarded videos through the facade: the reward, the click that rewards
// again, the watch time that holds interstitials back, and the notice when
// no video is ready.
#include <gtest/gtest.h>

#include "platform/device/fake_android_bridge.h"
#include "platform/device/fake_network_status.h"
#include "shell/message_spawner.h"
#include "tests/ads/ads_rig.h"

namespace {

using platform::sdk::MediationPlacement;

// Plays the SDK's part by hand: Watch starts a video through the facade and reports it opened,
// Report sends a click or a reward, and the tests send the closing report themselves. The rewards
// counter shows what the player was granted. Grants are delayed, so a test has to run the engine
// between a report and its check.
class Rewarded : public ::testing::Test {
 protected:
  void Watch() {
    // The callback writes to the fixture's counter, so a grant that arrives after Watch has
    // returned still has somewhere to go.
    AdsControl::Instance().ShowRewarded([this] { ++rewards; });
    rig.Reports().rewarded.opened.Emit(rig.Info("rewarded_video"));
  }
  // Sends just one report and never closes the video, which lets a test choose the order and
  // number of reports.
  void Report(bool click) {
    const MediationPlacement placement{"default", "reward", 1};
    if (click)
      rig.Reports().rewarded.clicked.Emit(placement, rig.Info("rewarded_video"));
    else
      rig.Reports().rewarded.rewarded.Emit(placement, rig.Info("rewarded_video"));
  }

  ads_test::AdsRig rig;
  int rewards = 0;
};

TEST_F(Rewarded, TheRewardComesAFifthOfASecondAfterTheReportEvenWhilePaused) {
  Watch();
  EXPECT_TRUE(AdsManager::IsAdsShowing());
  EXPECT_EQ(rig.mediation->Calls().Last("ShowRewardedVideo")->args, nlohmann::json::array({""}));
  rig.engine.GetTime().TimeScale(0);  // real time: the reward does not wait for the game
  Report(false);
  // The delay is 0.2 seconds: at 0.15 nothing has been granted, and at 0.15 + 0.1 = 0.25 the
  // reward is there.
  rig.engine.RunSeconds(0.15);
  EXPECT_EQ(rewards, 0);
  rig.engine.RunSeconds(0.1);
  EXPECT_EQ(rewards, 1);
}

TEST_F(Rewarded, AClickFollowedByTheRewardGrantsItTwice) {
  Watch();
  // The click and the reward report each lead to one grant, hence 2 from a single video. Closing
  // comes later and adds none; it ends the showing state and stores the mark checked below.
  Report(true);
  Report(false);
  rig.engine.RunSeconds(0.3);
  EXPECT_EQ(rewards, 2);
  rig.Reports().rewarded.closed.Emit(rig.Info("rewarded_video"));
  rig.engine.RunFrames(2);
  EXPECT_FALSE(AdsManager::IsAdsShowing());
  EXPECT_EQ(rig.engine.Store().GetInt("CheckShowedInter"), 1);
}

TEST_F(Rewarded, TheRewardIsNeverClearedSoALateReportGrantsItAgain) {
  Watch();
  Report(false);
  rig.engine.RunSeconds(0.3);
  // Passing no callback leaves the one from Watch in place, so the second reward report calls it
  // again and the total becomes 2.
  AdsManager::Instance()->ShowRewardVideo(nullptr, nullptr, "");  // a video without a reward of its own
  Report(false);
  rig.engine.RunSeconds(0.3);
  EXPECT_EQ(rewards, 2);
}

TEST_F(Rewarded, WatchTimeIsTheDifferenceOfTheTwoClockReadings) {
  rig.At({2026, 3, 31, 23, 59, 50});
  Watch();
  rig.At({2026, 4, 1, 0, 0, 20});  // 30 real seconds, but the clock says otherwise after a 31st
  rig.Reports().rewarded.closed.Emit(rig.Info("rewarded_video"));
  // The result is the plain difference, -86370, and is not held at zero. The first reading is
  // taken within Watch, the second when the closed report arrives.
  EXPECT_EQ(rig.manager->timePausedGane, 30 - 86400);
}

TEST_F(Rewarded, AShowFailureGrantsNothingAndLoadsAgain) {
  // Watch is not used because this video never opens. The showing flag is set by the request
  // itself, so the failure report has to clear it.
  AdsControl::Instance().ShowRewarded([this] { ++rewards; });
  EXPECT_TRUE(AdsManager::IsAdsShowing());
  rig.mediation->SetRewardedVideoAvailable(false);
  // Clearing the log first makes the count below cover only loads that follow the failure.
  rig.mediation->Calls().Clear();
  rig.Reports().rewarded.showFailed.Emit({platform::sdk::MediationError::kNotReady, "x"}, rig.Info("rewarded_video"));
  rig.engine.RunSeconds(0.6);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(AdsManager::IsAdsShowing());
  EXPECT_EQ(rig.mediation->Calls().Count("LoadRewardedVideo"), 1u);
}

TEST_F(Rewarded, EachShowIsCountedForAttributionAcrossTheInstallation) {
  // The stored count must be in place before LoadEvent reads it. Watch then raises 9 to 10, and
  // the event carries the new total as text.
  rig.engine.Store().SetInt("af_rewarded_ad_displayed", 9);
  AttributionHelper::LoadEvent();  // as at a launch with nine shows behind it
  Watch();
  const auto last = rig.attribution->Calls().Last("SendEvent");
  ASSERT_TRUE(last);
  EXPECT_EQ(last->args, nlohmann::json::parse(R"(["af_rewarded_ad_displayed", [["af_rewarded_ad_displayed", "10"]]])"));
}

// One row: whether a message spawner exists, whether the network is reachable, and the exact
// toasts expected, in order.
struct NotReadyCase {
  const char* name;
  bool spawner;
  bool online;
  std::vector<std::string> toasts;
};

class NotReadyTable : public ::testing::TestWithParam<NotReadyCase> {};

TEST_P(NotReadyTable, ThePlayerIsToldAndGetsNoReward) {
  const NotReadyCase& c = GetParam();
  ads_test::AdsRig rig;
  auto* bridge = rig.engine.AddSystem(std::make_unique<platform::FakeAndroidBridge>(rig.engine));
  // The flag is captured by value, so the provider does not depend on this function's local
  // reference.
  Util::SetReachabilityProvider([online = c.online] { return online; });
  if (c.spawner) platform::GameObject::Create("Spawner")->AddComponent<MessageSpawner>();
  rig.mediation->SetRewardedVideoAvailable(false);
  int rewards = 0, failures = 0;
  // No frame is run before the checks: the failure callback has to be called within
  // ShowRewardVideo itself.
  AdsManager::Instance()->ShowRewardVideo([&] { ++rewards; }, [&] { ++failures; }, "");
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(AdsManager::IsAdsShowing());
  EXPECT_EQ(bridge->Toasts(), c.toasts);
}

// The two conditions act separately. A spawner takes the place of the "not ready" toast, and being
// offline adds the connection toast after it, so with no spawner and no network both appear.
INSTANTIATE_TEST_SUITE_P(
    NotReady, NotReadyTable,
    ::testing::Values(NotReadyCase{"SpawnerOnline", true, true, {}},
                      NotReadyCase{"NoSpawnerOnline", false, true, {"Ads not ready yet!"}},
                      NotReadyCase{"NoSpawnerOffline", false, false, {"Ads not ready yet!", "No internet connection!"}},
                      NotReadyCase{"SpawnerOffline", true, false, {"No internet connection!"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(RewardedGates, AdsOffOrTheGateClosedGrantTheRewardWithoutAVideo) {
  // Each pass closes exactly one of the two conditions on a fresh rig: first ads are off with the
  // gate open, then ads are on with the gate closed. Either one alone is enough to skip the video
  // and grant the reward at once.
  for (bool adsOn : {false, true}) {
    ads_test::RigOptions options;
    options.isAds = adsOn;
    ads_test::AdsRig rig(std::move(options));
    AdsControl::IsCanShowAdsInterReward() = !adsOn;  // with ads on, the closed gate decides
    int rewards = 0;
    AdsControl::Instance().ShowRewarded([&] { ++rewards; });
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(rig.mediation->Calls().Count("ShowRewardedVideo"), 0u);
  }
}

}  // namespace
