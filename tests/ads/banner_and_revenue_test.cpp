// The banner through the facade, its reports, and the revenue of every
// impression sent to both reporting services.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/game_config.h"
#include "tests/ads/ads_rig.h"

namespace {

using nlohmann::json;

TEST(Banner, LoadsOnceAtStartUpAtItsPositionAndShowsOnlyWithAdsOn) {
  // A fresh rig for each setting, so the call counts start from zero both times.
  for (bool adsOn : {true, false}) {
    ads_test::RigOptions options;
    options.isAds = adsOn;
    ads_test::AdsRig rig(std::move(options));
    EXPECT_EQ(rig.mediation->Calls().Last("Init")->args, json::array({"test-app-key", json::array({"banner"})}));
    // Expected in both rounds: the ads setting decides whether the banner is displayed, not
    // whether it is loaded.
    EXPECT_EQ(rig.mediation->Calls().Last("LoadBanner")->args, json::array({"standard", "bottom"}));
    AdsControl::Instance().Banner(true);
    AdsControl::Instance().Banner(false);
    EXPECT_EQ(rig.mediation->Calls().Count("DisplayBanner"), adsOn ? 1u : 0u);
    EXPECT_EQ(rig.mediation->Calls().Count("HideBanner"), 1u) << "hiding has no condition";
  }
}

TEST(Banner, NoAdsBuildsNeverTouchTheBanner) {
  ads_test::AdsRig rig;
  // The configuration is added after the rig has started, so the flag has to be looked up when the
  // banner is requested.
  platform::GameObject::Create("Config")->AddComponent<GameConfig>()->isNoAds = true;
  AdsControl::Instance().Banner(true);
  AdsControl::Instance().Banner(false);
  // The counts are unsigned, so a sum of 0 means that neither call was made.
  EXPECT_EQ(rig.mediation->Calls().Count("DisplayBanner") + rig.mediation->Calls().Count("HideBanner"), 0u);
}

TEST(Banner, LoadFailuresBackOffAndAClickIsRememberedForTheResumeRule) {
  ads_test::AdsRig rig;
  // Drops the start-up load, so the counts below contain retries only.
  rig.mediation->Calls().Clear();
  // Two failures in a row without a load between them; each schedules a retry of its own, and the
  // second waits twice as long.
  rig.Reports().banner.loadFailed.Emit({platform::sdk::MediationError::kNoFill, "no fill"});
  rig.Reports().banner.loadFailed.Emit({platform::sdk::MediationError::kNoFill, "no fill"});
  rig.engine.RunSeconds(2.1);
  EXPECT_EQ(rig.mediation->Calls().Count("LoadBanner"), 1u) << "the first retry after 2 s";
  // 4.1 s have now passed since both failures, just beyond the second delay of 4 s.
  rig.engine.RunSeconds(2.0);
  EXPECT_EQ(rig.mediation->Calls().Count("LoadBanner"), 2u) << "the second after 4 s";
  rig.Reports().banner.loaded.Emit(rig.Info("banner"));
  // A successful load resets the counter, so the next failure starts again from the shortest
  // delay.
  EXPECT_EQ(rig.manager->bannerRetryAttempt, 0);
  EXPECT_FALSE(AdsManager::IsPressBanner());
  rig.Reports().banner.clicked.Emit(rig.Info("banner"));
  EXPECT_TRUE(AdsManager::IsPressBanner());
}

// An empty optional stands for an impression that came without revenue, which is different from a
// revenue of 0.
platform::sdk::MediationImpression Impression(std::optional<double> revenue) {
  platform::sdk::MediationImpression imp;
  imp.adUnit = "interstitial";
  imp.adNetwork = "net";
  imp.instanceName = "net_interstitial";
  imp.revenue = revenue;
  return imp;
}

TEST(Revenue, EachImpressionGoesToAnalyticsAsIsAndToAttributionAsText) {
  ads_test::AdsRig rig;
  rig.Reports().impressionDataReady.Emit(Impression(0.012));
  // Straight to the service: no readiness check, no name rules.
  const auto logged = rig.analytics->Calls().Last("LogEvent");
  ASSERT_TRUE(logged);
  // Analytics receives the value as a number, 0.012, while the attribution parameters below carry
  // it as the text "0.012".
  EXPECT_EQ(logged->args, json::parse(R"(["ad_impression", [["ad_platform", "fake_mediation"], ["ad_source", "net"],
      ["ad_unit_name", "net_interstitial"], ["ad_format", "interstitial"], ["value", 0.012], ["currency", "USD"]]])"));
  const auto revenue = rig.attribution->Calls().Last("LogAdRevenue");
  ASSERT_TRUE(revenue);
  EXPECT_EQ(revenue->args, json::parse(R"(["net", "ad_mediation_sdk", "USD", 0.012, [["ad_platform", "fake_mediation"],
      ["ad_source", "net"], ["ad_unit_name", "net_interstitial"], ["ad_format", "interstitial"], ["value", "0.012"],
      ["currency", "USD"]]])"));
}

TEST(Revenue, AnImpressionWithoutRevenueIsReportedToNeither) {
  ads_test::AdsRig rig;
  rig.Reports().impressionDataReady.Emit(Impression(std::nullopt));
  EXPECT_EQ(rig.analytics->Calls().Count("LogEvent"), 0u);
  EXPECT_EQ(rig.attribution->Calls().Count("LogAdRevenue"), 0u);
  // Handed in directly, the attribution helper sends it with empty text.
  rig.helper->OnAdRevenuePaidEvent(Impression(std::nullopt));
  // Index 4 of the arguments is the parameter list, and index 4 within it is the value pair.
  EXPECT_EQ(rig.attribution->Calls().Last("LogAdRevenue")->args[4][4], json::array({"value", ""}));
}

TEST(Revenue, TheAttributionTextIsPlainDecimalAndANumberThatIsNoneIsNotReported) {
  ads_test::AdsRig rig;
  // 0.0008 is the simulated banner's revenue; its shortest text is "8e-04".
  const std::pair<double, const char*> cases[] = {{0.0008, "0.0008"}, {0.00005, "0.00005"}, {2.5e-7, "0.00000025"}};
  for (const auto& [revenue, text] : cases) {
    SCOPED_TRACE(text);
    rig.Reports().impressionDataReady.Emit(Impression(revenue));
    EXPECT_EQ(rig.attribution->Calls().Last("LogAdRevenue")->args[4][4], json::array({"value", text}));
  }
  // One report for each of the three cases, so 3. The analytics count is compared with the same
  // number, which also shows that both services received every valid impression.
  const size_t sent = rig.attribution->Calls().Count("LogAdRevenue");
  // Neither value equals a missing optional, so a check for presence alone would let both through.
  for (double broken : {std::nan(""), std::numeric_limits<double>::infinity()})
    rig.Reports().impressionDataReady.Emit(Impression(broken));
  EXPECT_EQ(rig.attribution->Calls().Count("LogAdRevenue"), sent) << "a revenue that is not a number is none";
  EXPECT_EQ(rig.analytics->Calls().Count("LogEvent"), sent);
}

TEST(Revenue, ImpressionsAreHeardOnlyWhileTheDriverIsActive) {
  ads_test::AdsRig rig;
  // Deactivating the object has to end the subscription, since the SDK goes on emitting
  // regardless.
  rig.manager->Owner()->SetActive(false);
  rig.Reports().impressionDataReady.Emit(Impression(0.5));
  rig.manager->Owner()->SetActive(true);
  EXPECT_EQ(rig.analytics->Calls().Count("LogEvent"), 0u);
  rig.Reports().impressionDataReady.Emit(Impression(0.5));
  EXPECT_EQ(rig.analytics->Calls().Count("LogEvent"), 1u);
  // Reactivating must leave exactly one subscription; a second one would report each impression's
  // revenue twice.
  EXPECT_EQ(rig.Reports().impressionDataReady.SubscriberCount(), 1u);
}

}  // namespace
