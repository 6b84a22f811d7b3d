// NativeAdsSingleLoader: loads on every activation or once, draws on the
// next frame without showing the tile, hooks the revenue only once drawn,
// and only logs a failure.
#include "ads/native_ads_single_loader.h"

#include <gtest/gtest.h>

#include "native_ads_fixture.h"
#include "platform/sdk/mobile_ads_sdk.h"

namespace native_testing {
namespace {

using platform::GameObject;
using platform::sdk::AdError;
using platform::sdk::AdValue;

// Builds the component on its own object, apart from the tile it fills, so the tests can switch
// the two on and off separately.
class NativeAdsSingleLoaderTest : public NativeAdsTest {
 protected:
  NativeAdsSingleLoader* Make(bool isLoadEnable) {
    InfoNative slot = Slot("unit-s");
    // Hidden beforehand, so a test can tell that drawing does not show it.
    slot.InfoNativeItem.ObjNativeAds->SetActive(false);
    // Holds activation back until the slot and `isLoadEnable` are set. With the flag on, the
    // component loads as soon as it is activated and needs the ad-unit id by then.
    platform::Engine::ConstructionScope scope(engine);
    auto* single = GameObject::Create("Single")->AddComponent<NativeAdsSingleLoader>();
    single->_infoNative = slot;
    single->isLoadEnable = isLoadEnable;
    return single;
  }
};

TEST_F(NativeAdsSingleLoaderTest, LoadsOnEveryActivationWhenEnabledOtherwiseOnceAtStart) {
  struct Case {
    bool isLoadEnable;
    // Running totals of loads, not the number added at each step.
    size_t afterCreation, afterStart, afterReactivation;
  };
  // Enabled: activation loads once, the start adds nothing, reactivation makes it two. Otherwise
  // activation loads nothing, the start loads once, and reactivation leaves it at one.
  for (const Case& c : {Case{true, 1, 1, 2}, Case{false, 0, 1, 1}}) {
    SCOPED_TRACE(c.isLoadEnable ? "isLoadEnable" : "once");
    ads->Calls().Clear();
    NativeAdsSingleLoader* single = Make(c.isLoadEnable);
    EXPECT_EQ(ads->Calls().Count("NativeAdLoader.LoadAd"), c.afterCreation);
    engine.RunFrames(1);
    EXPECT_EQ(ads->Calls().Count("NativeAdLoader.LoadAd"), c.afterStart);
    EXPECT_NE(single->AdLoader(), nullptr);
    single->Owner()->SetActive(false);
    EXPECT_EQ(single->AdLoader(), nullptr) << "the loader is forgotten when the component goes inactive";
    single->Owner()->SetActive(true);
    engine.RunFrames(1);
    EXPECT_EQ(ads->Calls().Count("NativeAdLoader.LoadAd"), c.afterReactivation);
    // Removed before the next case, so that its counts come from one component.
    GameObject::DestroyImmediate(single->Owner());
  }
}

// Both ways of loading must keep their request until the SDK has started, then send it once.
TEST_F(NativeAdsSingleLoaderTest, ALoadWaitsForTheMobileAdsSdkToStart) {
  for (bool isLoadEnable : {true, false}) {
    SCOPED_TRACE(isLoadEnable ? "isLoadEnable" : "once");
    // Set in each round, because the round before ended with the SDK started.
    ads->SetStarted(false);
    ads->Calls().Clear();
    NativeAdsSingleLoader* single = Make(isLoadEnable);
    engine.RunFrames(20);
    EXPECT_EQ(ads->Calls().Count("NativeAdLoader.LoadAd"), 0u);
    EXPECT_TRUE(single->WaitingForStart());
    ads->SetStarted(true);
    engine.RunFrames(1);
    EXPECT_EQ(ads->Calls().Count("NativeAdLoader.LoadAd"), 1u);
    EXPECT_FALSE(single->WaitingForStart());
    // More frames, to show that the kept request is not sent a second time.
    engine.RunFrames(5);
    EXPECT_EQ(ads->Calls().Count("NativeAdLoader.LoadAd"), 1u);
    EXPECT_EQ(ads->RequestsBeforeStart(), 0u);
    GameObject::DestroyImmediate(single->Owner());
  }
}

TEST_F(NativeAdsSingleLoaderTest, DrawsOnTheNextFrameLeavesTheTileAloneAndReportsRevenueOnceDrawn) {
  NativeAdsSingleLoader* single = Make(false);
  engine.RunFrames(1);
  auto ad = MakeAd("Single ad");
  ad->responseInfo.loadedAdapter = Adapter("src-id", "src-name");
  LoadersFor("unit-s").back()->GetReports().nativeAdLoaded.Emit(ad);
  EXPECT_TRUE(single->_infoNative.NativeAdLoaded);
  EXPECT_TRUE(single->_infoNative.LoadAds);
  // Paid before drawing: nobody is listening yet.
  ad->GetReports().paid.Emit(AdValue{1000, "USD", AdValue::Precision::Precise});
  // This report is lost, not kept for later: the count after drawing is one, not two.
  EXPECT_TRUE(Impressions().empty());

  // Leaves just the calls of the drawing frame in the log, so the number of calls is the number of
  // registrations.
  ads->Calls().Clear();
  engine.RunFrames(1);
  const InfoNativeItem& views = single->_infoNative.InfoNativeItem;
  EXPECT_FALSE(single->_infoNative.LoadAds);
  EXPECT_EQ(views.BodyText->Text(), "Single ad");
  EXPECT_EQ(views.AdCallToAction->Text(), "Get Single ad");
  EXPECT_EQ(ads->Calls().All().size(), 4u) << "the four registrations";
  EXPECT_FALSE(views.ObjNativeAds->ActiveSelf()) << "showing the tile is the scene's business";

  ad->GetReports().paid.Emit(AdValue{1000, "USD", AdValue::Precision::Precise});
  const auto impressions = Impressions();
  ASSERT_EQ(impressions.size(), 1u);
  const auto& params = impressions[0].args[1];
  EXPECT_EQ(params[0], nlohmann::json::array({"ad_platform", "test_mobile_ads"}));
  // 1000 micros are 0.001, passed through a float and widened, so the expected value is written
  // the same way.
  EXPECT_EQ(params[1], nlohmann::json::array({"value", static_cast<double>(0.001f)}));
  EXPECT_EQ(params[2], nlohmann::json::array({"ad_source", "src-name"}));
  EXPECT_EQ(params[3], nlohmann::json::array({"ad_unit_name", "src-id"}));
  EXPECT_EQ(params[4], nlohmann::json::array({"ad_format", "Native Ads"}));
  EXPECT_EQ(attribution->Calls().Count("LogAdRevenue"), 1u);
}

TEST_F(NativeAdsSingleLoaderTest, AFailedLoadIsOnlyLogged) {
  Make(false);
  engine.RunFrames(1);
  // Created after the first frame, so the lines it holds start with the failure.
  LogLines log;
  LoadersFor("unit-s").back()->GetReports().failedToLoad.Emit(AdError{AdError::kNoFill, "nothing to show", "test"});
  // Gives a retry several frames in which to appear before the loaders are counted.
  engine.RunFrames(5);
  // The logged text is the ad-unit id followed by the error's domain, code and message.
  EXPECT_EQ(log.CountContaining("unit-s failed to load: test 3: nothing to show"), 1u);
  EXPECT_EQ(LoadersFor("unit-s").size(), 1u) << "no retry";
}

}  // namespace
}  // namespace native_testing
