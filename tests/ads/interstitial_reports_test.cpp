// The driver's answers to the interstitial reports: display counting with
// its per-installation milestones, the load back-off, the close stamp.
#include <gtest/gtest.h>

#include "platform/store/sqlite_store.h"
#include "tests/ads/ads_rig.h"
#include "tests/support/temp_folder.h"

namespace {

using Names = std::vector<std::string>;

// Two rigs given the same path read the same saved preferences, which is how a restart is
// imitated.
ads_test::RigOptions OnStore(const std::string& path) {
  ads_test::RigOptions options;
  options.store = platform::SqliteStore::Open(path);
  return options;
}

// The attribution events sent for one display.
Names DisplayEvents(ads_test::AdsRig& rig) {
  // The event log only grows while a rig lives, so remembering its length and taking the tail
  // isolates the events of this one display.
  const size_t before = rig.AttributionNames().size();
  rig.InterstitialOpened();
  const Names all = rig.AttributionNames();
  return Names(all.begin() + static_cast<long>(before), all.end());
}

TEST(DisplayCounting, MilestonesOneToTwentyOncePerInstallationAcrossRestarts) {
  platform::testkit::TempFolder folder;
  const std::string store = folder.File("prefs.db");
  {
    // The inner block destroys the first rig, and with it its store, before the second one opens
    // the same file.
    ads_test::AdsRig rig(OnStore(store));
    EXPECT_EQ(DisplayEvents(rig), (Names{"af_inters_displayed", "af_inters_displayed_1_times"}));
    // Displays 2 to 19 are made only to move the stored count; the next launch must carry on from
    // 19 and send milestone 20.
    for (int n = 2; n <= 19; ++n) DisplayEvents(rig);
    EXPECT_EQ(rig.engine.Store().GetString("af_inters_displayed_19_times"), "1");
  }
  {
    ads_test::AdsRig rig(OnStore(store));  // the next launch
    EXPECT_EQ(PlayerPrefsSave::interCount(), 19);
    EXPECT_EQ(DisplayEvents(rig), (Names{"af_inters_displayed", "af_inters_displayed_20_times"}));
    EXPECT_EQ(DisplayEvents(rig), (Names{"af_inters_displayed"})) << "the 21st has no milestone";
    EXPECT_EQ(PlayerPrefsSave::interCount(), 21);
  }
}

TEST(DisplayCounting, AMilestoneWhoseKeyExistsIsNotSentAgain) {
  ads_test::AdsRig rig;
  // With the count at 2, the next display is the third, whose key is already there, so just the
  // general event goes out. The count still moves on, which is why the display after it sends
  // milestone 4.
  rig.engine.Store().SetString("af_inters_displayed_3_times", "1");
  PlayerPrefsSave::interCount(2);
  EXPECT_EQ(DisplayEvents(rig), (Names{"af_inters_displayed"}));
  EXPECT_EQ(DisplayEvents(rig), (Names{"af_inters_displayed", "af_inters_displayed_4_times"}));
}

TEST(InterstitialReports, LoadFailuresBackOffUpToSixtyFourSecondsAndAReadyResets) {
  ads_test::AdsRig rig;
  // A ready ad is not loaded again, so the retries would never reach the SDK without this.
  rig.mediation->SetInterstitialReady(false);
  // The delay doubles with each failure and stops at 64: the sixth failure gives 2^6 = 64 and the
  // seventh stays there.
  const double expected[] = {2, 4, 8, 16, 32, 64, 64};
  for (double delay : expected) {
    rig.mediation->Calls().Clear();
    rig.Reports().interstitial.loadFailed.Emit({platform::sdk::MediationError::kNoFill, "no fill"});
    // Checks from 0.1 s before the delay to 0.1 s after it, so a retry that comes early or late by
    // more than that fails the test.
    rig.engine.RunSeconds(delay - 0.1);
    EXPECT_EQ(rig.mediation->Calls().Count("LoadInterstitial"), 0u) << "before " << delay << " s";
    rig.engine.RunSeconds(0.2);
    EXPECT_EQ(rig.mediation->Calls().Count("LoadInterstitial"), 1u) << "at " << delay << " s";
  }
  rig.Reports().interstitial.ready.Emit(rig.Info("interstitial"));
  EXPECT_EQ(rig.manager->interstitialRetryAttempt, 0);
}

TEST(InterstitialReports, EveryLoadRequestIsCountedForAttributionButAReadyAdIsNotReloaded) {
  ads_test::AdsRig rig;  // start-up found an interstitial ready
  EXPECT_EQ(rig.mediation->Calls().Count("LoadInterstitial"), 0u);
  rig.mediation->SetInterstitialReady(false);
  rig.manager->LoadInterstitial();
  rig.manager->LoadInterstitial();
  const auto sent = rig.attribution->Calls().Find("SendEvent");
  ASSERT_EQ(sent.size(), 2u);
  // The event carries its own name as the parameter key and the running number of load requests as
  // text, so the second call sends "2".
  EXPECT_EQ(sent[1].args, nlohmann::json::parse(R"(["af_inters_api_called", [["af_inters_api_called", "2"]]])"));
}

TEST(InterstitialReports, TheCloseStampsTheClockMarksTheHomeScreenAndReloadsSoon) {
  ads_test::AdsRig rig;
  rig.SecondsAfterStart(60);
  // Drops the calls of the start-up so that the count at the end covers just the reload after the
  // close.
  rig.mediation->Calls().Clear();
  rig.InterstitialClosed();
  EXPECT_EQ(Util::timeLastShowAds(), Util::timeNow());
  EXPECT_EQ(rig.engine.Store().GetInt("CheckShowedInter"), 1);
  // Set before the delayed reload comes due; with an ad still ready the reload would be skipped
  // and the count would stay 0.
  rig.mediation->SetInterstitialReady(false);
  rig.engine.RunSeconds(0.6);
  EXPECT_EQ(rig.mediation->Calls().Count("LoadInterstitial"), 1u);
}

TEST(InterstitialReports, StartUpTalksToTheSdkInItsOrder) {
  ads_test::AdsRig rig;
  const auto calls = rig.mediation->Calls().All();
  // Guards the fixed indexes 0 to 5 below; a shorter list would be read past its end.
  ASSERT_GE(calls.size(), 6u);
  EXPECT_EQ(calls[0].name, "SetConsent");
  EXPECT_EQ(calls[0].args, nlohmann::json::array({true}));
  EXPECT_EQ(calls[1].args, nlohmann::json::array({"do_not_sell", "false"}));
  EXPECT_EQ(calls[2].args, nlohmann::json::array({"is_child_directed", "false"}));
  EXPECT_EQ(calls[3].name, "ValidateIntegration");
  EXPECT_EQ(calls[4].name, "Init");
  EXPECT_EQ(calls[4].args, nlohmann::json::array({"test-app-key"}));
  EXPECT_EQ(calls[5].name, "SetBannerAdaptive");
  // Start-up counts as the last ad, so the first interval runs from the launch.
  EXPECT_EQ(Util::timeLastShowAds(), Util::GetTime(rig.startedAt()));
}

}  // namespace
