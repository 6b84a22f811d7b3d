// The app-open ad: loading, showing once, the reports and the revenue.
#include "ads/app_open_ad_manager.h"

#include <gtest/gtest.h>

#include "platform/sdk/fake_analytics.h"
#include "platform/sdk/fake_attribution.h"
#include "platform/sdk/fake_mobile_ads_sdk.h"
#include "platform/sdk/sdk_services.h"
#include "platform/settings/settings.h"
#include "tests/support/launch_fixture.h"

using namespace platform;
using nlohmann::json;

namespace {

// Plays the mobile-ads SDK by hand: a test answers each load request and emits the ad's reports
// itself, so nothing happens between two steps unless the test causes it.
class AppOpenAdManagerTest : public LaunchTest {
 protected:
  AppOpenAdManagerTest() { mobileAds->SetStarted(true); }  // as the consent step leaves it

  AppOpenAdManager& Ads() { return AppOpenAdManager::Instance(); }

  // Loads an ad and hands it over; returns it.
  std::shared_ptr<sdk::FakeAppOpenAd> LoadOne(sdk::ResponseInfo info = {}) {
    // The request has to come first, because completing a load answers one that is pending; the
    // expectation below fails when there is none.
    Ads().LoadAOA();
    auto ad = mobileAds->MakeAppOpenAd(std::move(info));
    EXPECT_TRUE(mobileAds->CompleteAppOpenLoad(ad, std::nullopt));
    return ad;
  }
};

TEST_F(AppOpenAdManagerTest, LoadsForTheConfiguredUnitAndAnnouncesTheResult) {
  Settings::Of(engine).Set("sdk.mobileAds.appOpenAdUnit", "unit-live");
  Settings::Of(engine).Set("sdk.mobileAds.testAppOpenAdUnit", "unit-test");
  Ads().LoadAOA();
  EXPECT_EQ(mobileAds->Calls().Last("LoadAppOpenAd")->args, json::array({"unit-live"}));
  // A failed load is a null ad together with an error, and it is still announced, with false.
  mobileAds->CompleteAppOpenLoad(nullptr, sdk::AdError{sdk::AdError::kNoFill, "no fill", "sim"});
  EXPECT_FALSE(Ads().IsAdAvailable());
  EXPECT_EQ(Posted(), std::vector<std::string>{"OnLoadSuccessAOA:false"});

  // The flag is read at each load, so the same manager switches to the test unit without being
  // made again.
  Ads().isEnableTest = true;
  LoadOne();
  EXPECT_EQ(mobileAds->Calls().Last("LoadAppOpenAd")->args, json::array({"unit-test"}));
  EXPECT_TRUE(Ads().IsAdAvailable());
  EXPECT_EQ(Posted().back(), "OnLoadSuccessAOA:true");
}

TEST_F(AppOpenAdManagerTest, NothingIsAskedForBeforeTheMobileAdsSdkHasStarted) {
  // Undoes what the fixture's constructor set up.
  mobileAds->SetStarted(false);
  Ads().LoadAOA();
  // Showing with nothing loaded normally starts a load, so this path has to respect the SDK's
  // start as well.
  Ads().ShowAdIfAvailable();
  EXPECT_EQ(mobileAds->Calls().Count("LoadAppOpenAd"), 0u);
  EXPECT_EQ(mobileAds->RequestsBeforeStart(), 0u);
  EXPECT_TRUE(Posted().empty()) << "no load, so no load result either";
  mobileAds->SetStarted(true);
  Ads().LoadAOA();
  EXPECT_EQ(mobileAds->Calls().Count("LoadAppOpenAd"), 1u);
}

TEST_F(AppOpenAdManagerTest, ANewLoadReleasesTheLoadedAd) {
  // The test shares ownership of the ad, so it can still ask whether it was destroyed after the
  // manager has let it go.
  auto first = LoadOne();
  Ads().LoadAOA();
  EXPECT_TRUE(first->IsDestroyed());
  // The second load has not been answered yet, so there is no ad to show in the meantime.
  EXPECT_FALSE(Ads().IsAdAvailable());
}

TEST_F(AppOpenAdManagerTest, ShowingWithNothingLoadedStartsALoadAndShowsNothing) {
  Ads().ShowAdIfAvailable();
  EXPECT_EQ(mobileAds->Calls().Count("LoadAppOpenAd"), 1u);
  EXPECT_EQ(mobileAds->Calls().Count("AppOpenAd.Show"), 0u);
}

TEST_F(AppOpenAdManagerTest, TheAdIsShownOnceAndItsCloseAnnouncesTheHomeScreen) {
  auto ad = LoadOne();
  Ads().ShowAdIfAvailable();
  // The showing state is checked after the opened report, which the fake leaves to the test.
  ad->Reports().opened.Emit();
  EXPECT_TRUE(Ads().IsShowingAd());
  Ads().ShowAdIfAvailable();  // a second request while it is on screen
  EXPECT_EQ(mobileAds->Calls().Count("AppOpenAd.Show"), 1u);
  // Taken before the close, so the check below counts only the load that the close starts.
  const size_t loads = mobileAds->Calls().Count("LoadAppOpenAd");
  ad->Reports().dismissed.Emit();
  EXPECT_FALSE(Ads().IsShowingAd());
  EXPECT_EQ(Posted().back(), "OnShowHomeScene");
  EXPECT_EQ(mobileAds->Calls().Count("LoadAppOpenAd"), loads + 1) << "the next one is loaded while allowed";
}

TEST_F(AppOpenAdManagerTest, AFailedShowLoadsAgainAndNothingLoadsOnceAppOpenAdsHaveEnded) {
  auto ad = LoadOne();
  Ads().ShowAdIfAvailable();
  ad->Reports().failedToShow.Emit(sdk::AdError{sdk::AdError::kAlreadyShown, "shown", "sim"});
  // One request from LoadOne and one started by the failed show.
  EXPECT_EQ(mobileAds->Calls().Count("LoadAppOpenAd"), 2u);

  // Answers the reload, so the part with app-open ads ended begins with an ad in hand.
  auto second = mobileAds->MakeAppOpenAd();
  mobileAds->CompleteAppOpenLoad(second, std::nullopt);
  AppOpenAdManager::AdsActive() = false;
  Ads().ShowAdIfAvailable();
  second->Reports().opened.Emit();
  second->Reports().dismissed.Emit();
  Ads().LoadAOA();
  // Still 2: neither the close nor the direct LoadAOA call asked for another ad. The close
  // announces the home screen all the same, so the launch can go on.
  EXPECT_EQ(mobileAds->Calls().Count("LoadAppOpenAd"), 2u);
  EXPECT_EQ(Posted().back(), "OnShowHomeScene");
}

TEST_F(AppOpenAdManagerTest, PaidReportGoesToAnalyticsAndAttribution) {
  mobileAds->SetName("mobile_ads_word");
  sdk::ResponseInfo info;
  sdk::ResponseInfo::Adapter adapter;
  adapter.adSourceId = "source-7";
  adapter.adSourceName = "Network Seven";
  info.loadedAdapter = adapter;
  auto ad = LoadOne(info);
  Ads().ShowAdIfAvailable();
  // The amount is in millionths of the currency unit: 15000 is 0.015 EUR.
  ad->Reports().paid.Emit(sdk::AdValue{15000, "EUR", sdk::AdValue::Precision::Estimated});

  // The division must stay in single precision. 0.015f widened to double is 0.014999999664723873,
  // which differs from the double 0.015, and the checks below compare exactly.
  const double value = static_cast<double>(15000.f / 1000000.f);
  const auto event = analytics->Calls().Last("LogEvent");
  ASSERT_TRUE(event.has_value());
  EXPECT_EQ(event->args[0], "ad_impression");
  // The number is spliced in through json's own dump, so it parses back to the same double. The
  // pairs form an array, which makes their order part of the check.
  EXPECT_EQ(event->args[1], json::parse(R"([["ad_platform","mobile_ads_word"],["value",)" + json(value).dump() +
                                        R"(],["ad_source","Network Seven"],["ad_unit_name","source-7"],)"
                                        R"(["ad_format","Open Ads"],["currency","EUR"]])"));
  const auto revenue = attribution->Calls().Last("LogAdRevenue");
  ASSERT_TRUE(revenue.has_value());
  EXPECT_EQ(revenue->args[0], "mobile_ads_word");
  EXPECT_EQ(revenue->args[1], "mobile_ads_sdk");
  EXPECT_EQ(revenue->args[2], "EUR");
  // Attribution gets the amount twice: as a number here and as text among the parameters below.
  EXPECT_EQ(revenue->args[3].get<double>(), value);
  // Single precision widened: the text is the double's shortest form.
  EXPECT_EQ(revenue->args[4], json::parse(R"([["ad_platform","mobile_ads_word"],["value","0.014999999664723873"],)"
                                          R"(["currency","EUR"]])"));
  // Small values too stay plain decimal (the shortest form would be "4.999999873689376e-05").
  ad->Reports().paid.Emit(sdk::AdValue{50, "EUR", sdk::AdValue::Precision::Estimated});
  // 50 millionths are 0.00005; entry 1 of the parameters is the value pair.
  EXPECT_EQ(attribution->Calls().Last("LogAdRevenue")->args[4][1], json::array({"value", "0.00004999999873689376"}));
}

TEST_F(AppOpenAdManagerTest, ReportsOfAnAdFromAnEarlierRunAreDropped) {
  std::shared_ptr<sdk::FakeAppOpenAd> ad;
  {
    // This engine lives only inside the block. The ad outlives it through the shared pointer
    // above, which makes a late report possible.
    Engine earlier;
    auto fake = std::make_unique<sdk::FakeMobileAdsSdk>();
    sdk::FakeMobileAdsSdk* earlierAds = fake.get();
    sdk::SdkServices::Of(earlier).SetMobileAds(std::move(fake));
    earlierAds->SetStarted(true);
    AppOpenAdManager::Instance().LoadAOA();
    ad = earlierAds->MakeAppOpenAd();
    ASSERT_TRUE(earlierAds->CompleteAppOpenLoad(ad, std::nullopt));
  }
  EXPECT_FALSE(Ads().IsAdAvailable()) << "this run's manager is its own";
  // The manager that loaded this ad belonged to the earlier engine, so its close must not announce
  // the home screen in the current run.
  ad->Reports().dismissed.Emit();
  EXPECT_TRUE(Posted().empty() || Posted().back() != "OnShowHomeScene");
}

}  // namespace
