// The facade's gates: what each request does before the driver is asked.
#include <gtest/gtest.h>

#include "tests/ads/ads_rig.h"

namespace {

enum class Kind { Interstitial, Resume, Rewarded };

// One row of the table: the request to make, the four flags in force when it is made, and whether
// the driver should get it.
struct GateCase {
  const char* name;
  Kind kind;
  bool gate;           // IsCanShowAdsInterReward
  bool firstTimePlay;  // PlayerPrefsSave.IsFirstTimePlay
  bool resumeGate;     // IsCanShowResume
  bool adOnScreen;     // AdsManager.IsAdsShowing
  bool reachesDriver;
};

class GateTable : public ::testing::TestWithParam<GateCase> {};

TEST_P(GateTable, ClosedGatesRunTheContinuationAtOnce) {
  const GateCase& c = GetParam();
  ads_test::AdsRig rig;
  // Sixty seconds is well beyond the rig's ads interval of 25, so the flags of the row decide the
  // outcome and not the pacing between ads.
  rig.SecondsAfterStart(60);
  AdsControl::IsCanShowAdsInterReward() = c.gate;
  AdsControl::IsCanShowResume() = c.resumeGate;
  PlayerPrefsSave::IsFirstTimePlay(c.firstTimePlay);
  AdsManager::IsAdsShowing(c.adOnScreen);
  int ran = 0;
  auto count = [&ran] { ++ran; };
  switch (c.kind) {
    case Kind::Interstitial: AdsControl::Instance().ShowInterstitial(count); break;
    case Kind::Resume: AdsControl::Instance().ShowInterstitialResume(count); break;
    case Kind::Rewarded: AdsControl::Instance().ShowRewarded(count); break;
  }
  if (!c.reachesDriver) {
    // Checked before any frame runs, so the continuation must have been called inside the request
    // itself, and exactly once.
    EXPECT_EQ(ran, 1);
    // The rig waits 0.5 s before a show and this runs 0.6 s, so a show that was wrongly scheduled
    // would be counted below.
    rig.PastTheWait();
    EXPECT_EQ(rig.Shows() + rig.mediation->Calls().Count("ShowRewardedVideo"), 0u);
    return;
  }
  // An open gate hands the continuation to the driver, which must not run it before the ad has
  // finished.
  EXPECT_EQ(ran, 0);
  if (c.kind == Kind::Rewarded) {
    EXPECT_EQ(rig.mediation->Calls().Count("ShowRewardedVideo"), 1u);
  } else {
    // An interstitial is shown only after a wait, so the queued continuation is the evidence here;
    // a rewarded video is asked for within the call.
    EXPECT_EQ(rig.manager->WaitingContinuations(), 1u);
  }
}

// The flags follow the field order gate, firstTimePlay, resumeGate, adOnScreen, reachesDriver. The
// two FirstDrinkStillAllows rows differ from FirstDrinkInterstitial in kind and result only, which
// shows that the first-play flag holds back plain interstitials alone.
INSTANTIATE_TEST_SUITE_P(
    Gates, GateTable,
    ::testing::Values(GateCase{"LoadingInterstitial", Kind::Interstitial, false, false, true, false, false},
                      GateCase{"LoadingResume", Kind::Resume, false, false, true, false, false},
                      GateCase{"LoadingRewardedGrantsAtOnce", Kind::Rewarded, false, false, true, false, false},
                      GateCase{"FirstDrinkInterstitial", Kind::Interstitial, true, true, true, false, false},
                      GateCase{"FirstDrinkStillAllowsResume", Kind::Resume, true, true, true, false, true},
                      GateCase{"FirstDrinkStillAllowsRewarded", Kind::Rewarded, true, true, true, false, true},
                      GateCase{"ResumeBeforeTheFirstGameEver", Kind::Resume, true, false, false, false, false},
                      GateCase{"ResumeOverAnAdOnScreen", Kind::Resume, true, false, true, true, false},
                      GateCase{"OpenInterstitial", Kind::Interstitial, true, false, true, false, true}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Facade, AdsOffRunsEveryInterstitialContinuationAtOnce) {
  ads_test::RigOptions options;
  options.isAds = false;
  ads_test::AdsRig rig(std::move(options));
  rig.SecondsAfterStart(60);
  int ran = 0;
  AdsControl::Instance().ShowInterstitial([&] { ++ran; });
  AdsControl::Instance().ShowInterstitialResume([&] { ++ran; });
  EXPECT_EQ(ran, 2);
  // Nothing may stay queued either, or a continuation could run a second time later.
  EXPECT_EQ(rig.manager->WaitingContinuations(), 0u);
}

TEST(Facade, WithoutADriverEveryRequestContinuesAtOnce) {
  // A bare engine without the rig has no ad driver. The flags are opened by hand below, so a
  // closed gate cannot be the reason for continuing.
  platform::Engine engine;
  AdsControl::IsCanShowAdsInterReward() = true;
  AdsControl::IsCanShowResume() = true;
  PlayerPrefsSave::IsFirstTimePlay(false);
  int ran = 0;
  AdsControl::Instance().ShowInterstitial([&] { ++ran; });
  AdsControl::Instance().ShowInterstitialResume([&] { ++ran; });
  AdsControl::Instance().ShowRewarded([&] { ++ran; });
  // A null continuation has to be accepted too; the count stays at 3.
  AdsControl::Instance().ShowInterstitial(nullptr);
  EXPECT_EQ(ran, 3);
}

TEST(Facade, ASecondFacadeOrDriverDestroysItself) {
  ads_test::AdsRig rig;
  auto* extra = platform::GameObject::Create("SceneAds");
  extra->AddComponent<AdsManager>();
  extra->AddComponent<AdsControl>();
  // The frame lets the duplicates' start-up and the removal of their object take effect before the
  // lookup.
  rig.engine.RunFrames(1);
  EXPECT_EQ(platform::GameObject::Find("SceneAds"), nullptr);
  EXPECT_EQ(AdsManager::Instance(), rig.manager);
}

}  // namespace
