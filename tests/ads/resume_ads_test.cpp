// The resume interstitial: which returns to the app ask for one and which
// of those the facade lets through.
#include "ads/resume_ads.h"

#include <gtest/gtest.h>

#include "ads/ads_control.h"
#include "ads/ads_manager.h"
#include "analytics/remote_config_control.h"
#include "core/game_config.h"
#include "platform/core/game_object.h"
#include "platform/sdk/fake_attribution.h"
#include "platform/sdk/fake_mediation_sdk.h"
#include "tests/support/launch_fixture.h"

using namespace platform;

namespace {

// Takes a return to the app from the engine's pause reports through the resume component and the
// ads facade to the simulated mediation SDK. The constructor opens the gates, a test closes one or
// none, and LeaveAndReturn sends one pause and one resume. Two logs then show how far the request
// went: Eligible counts the event sent on asking, Shown counts the interstitials started. One
// eligible and none shown means the facade held the ad back.
class ResumeAdsTest : public LaunchTest {
 protected:
  ResumeAdsTest() {
    config = GameObject::Create("GameConfig")->AddComponent<GameConfig>();
    resume = GameObject::Create("ResumeAds")->AddComponent<ResumeAds>();
    // The frame runs before the gates are opened, so values written during the components' first
    // frame are replaced by the ones below.
    engine.RunFrames(1);
    mediation->SetInterstitialReady(true);
    AdsControl::IsCanShowAdsInterReward() = true;
    AdsControl::IsCanShowResume() = true;
    Remote().resume_ads = true;
  }
  size_t Eligible() const {
    // The log mixes attribution events of different names, so the first argument picks out the one
    // that counts.
    size_t n = 0;
    for (const auto& call : attribution->Calls().Find("SendEvent"))
      if (call.args[0] == "af_inters_ad_eligible") ++n;
    return n;
  }
  // Leaves the app and comes back, then lets any resume ad's wait run out.
  void LeaveAndReturn() {
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    engine.RunSeconds(1);
  }
  size_t Shown() const { return mediation->Calls().Count("ShowInterstitial"); }

 public:
  using LaunchTest::Remote;
  // Public because the setup lambdas of the table are not members and reach the fixture through a
  // reference.
  GameConfig* config = nullptr;
  ResumeAds* resume = nullptr;
};

// One row: setup runs after the fixture has opened the gates, so it only states what differs. Both
// counts are totals after one return.
struct ResumeCase {
  const char* name;
  std::function<void(ResumeAdsTest&)> setup;
  size_t eligible;
  size_t shown;
};

class ResumeRuleTest : public ResumeAdsTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumeRuleTest, AskTheFacadeOnlyWhenTheRuleAllows) {
  const ResumeCase& c = GetParam();
  c.setup(*this);
  LeaveAndReturn();
  EXPECT_EQ(Eligible(), c.eligible);
  EXPECT_EQ(Shown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Gates, ResumeRuleTest,
    ::testing::Values(
        ResumeCase{"AllOpen", [](ResumeAdsTest&) {}, 1, 1},
        ResumeCase{"ResumeAdsOffByDefault", [](ResumeAdsTest& test) { test.Remote().resume_ads = false; }, 0, 0},
        ResumeCase{"NoAdsBuild", [](ResumeAdsTest& test) { test.config->isNoAds = true; }, 0, 0},
        ResumeCase{"BackFromABannerClick", [](ResumeAdsTest&) { AdsManager::IsPressBanner(true); }, 0, 0},
        // The facade's gates: asked, but nothing is shown.
        ResumeCase{"BeforeTheFirstGame", [](ResumeAdsTest&) { AdsControl::IsCanShowResume() = false; }, 1, 0},
        ResumeCase{"DuringTheLoading", [](ResumeAdsTest&) { AdsControl::IsCanShowAdsInterReward() = false; }, 1, 0},
        ResumeCase{"AnotherAdShowing", [](ResumeAdsTest&) { AdsManager::IsAdsShowing(true); }, 1, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ResumeAdsTest, ABannerReturnIsSkippedOnceAndTheNextReturnMayShow) {
  // The first return uses the flag up, which is why it reads false afterwards. The second return
  // finds it clear, so the total of shown ads goes from 0 to 1.
  AdsManager::IsPressBanner(true);
  LeaveAndReturn();
  EXPECT_EQ(Shown(), 0u);
  EXPECT_FALSE(AdsManager::IsPressBanner());
  LeaveAndReturn();
  EXPECT_EQ(Shown(), 1u);
}

TEST_F(ResumeAdsTest, RepeatedReportsOfOnePauseGiveOneRequest) {
  // The component is called directly to send sequences the engine helper does not. The first false
  // has no pause to end, the two trues count as one pause, the next false asks, and the last false
  // finds no pause left: one request in all.
  resume->OnApplicationPause(false);  // a resume without a pause
  resume->OnApplicationPause(true);
  resume->OnApplicationPause(true);
  resume->OnApplicationPause(false);
  resume->OnApplicationPause(false);
  engine.RunSeconds(1);
  EXPECT_EQ(Eligible(), 1u);
  EXPECT_EQ(Shown(), 1u);
}

TEST_F(ResumeAdsTest, TheFirstOneOutlivesTheSceneAndALaterOneRemovesItself) {
  EXPECT_TRUE(resume->Owner()->SurvivesSceneLoads());
  GameObject* later = GameObject::Create("ResumeAds2");
  later->AddComponent<ResumeAds>();
  // Removal is only pending at this point, so the later object still exists while Instance already
  // has to name the first one.
  EXPECT_TRUE(later->IsDestroyPending());
  EXPECT_EQ(ResumeAds::Instance(), resume);
}

}  // namespace
