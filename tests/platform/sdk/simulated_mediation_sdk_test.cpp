/*
 * Drives the simulated mediation SDK frame by frame and compares the reports it sends with
 * expected sequences. Install hands the SDK to the engine's services and attaches a recorder; a
 * test then calls load, show or press methods and runs frames, since reports come out on a later
 * frame and not inside the call. Init has to come before loads and shows, or they are refused.
 * Delays turn into frame counts at 60 frames a second, and Take empties the recorder between steps
 * so that each comparison covers one step.
 */
#include "platform/sdk/simulated_mediation_sdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mediation_report_recorder.h"
#include "platform/core/engine.h"
#include "platform/sdk/sdk_services.h"

using namespace platform;
using namespace platform::sdk;
using Lines = std::vector<std::string>;

namespace {

SimulatedMediationSdk::Options QuickOptions() {
  SimulatedMediationSdk::Options o;
  o.initSeconds = 0;
  o.interstitialLoadSeconds = 1.5;
  o.rewardedLoadSeconds = 1.0;
  o.bannerLoadSeconds = 1.0;
  o.interstitialFillRate = o.rewardedFillRate = o.bannerFillRate = 1.0;
  o.interstitialSeconds = 5;
  o.rewardedSeconds = 10;
  o.rewardName = "coins";
  o.rewardAmount = 5;
  return o;
}

// The engine is declared before the recorder, so the recorder is destroyed first. The engine's
// services own the SDK, and tests hold only the reference that Install returns.
class SimulatedMediationTest : public ::testing::Test {
 protected:
  SimulatedMediationSdk& Install(SimulatedMediationSdk::Options options) {
    auto sim = std::make_unique<SimulatedMediationSdk>(engine, options);
    // Taken before the move, which empties the pointer but leaves the object where it is.
    auto& ref = *sim;
    SdkServices::Of(engine).SetMediation(std::move(sim));
    recorder = std::make_unique<sdk_test::MediationReportRecorder>(ref, /*withLegacy=*/true);
    return ref;
  }
  // Frames until the recorder has seen `line`; -1 when it never comes.
  int FramesUntil(const std::string& line, int limit) {
    // Every line still held is searched, including those from before the call. If the same line
    // was recorded earlier and not taken, this returns 1 at once, so call Take first when waiting
    // for a repeat.
    for (int frame = 1; frame <= limit; ++frame) {
      engine.RunFrames(1);
      for (const auto& l : recorder->lines)
        if (l == line) return frame;
    }
    return -1;
  }

  Engine engine;
  std::unique_ptr<sdk_test::MediationReportRecorder> recorder;
};

}  // namespace

TEST_F(SimulatedMediationTest, InterstitialLoadsAfterItsDelayAndRunsTheWholeShowInOrder) {
  auto& sim = Install(QuickOptions());
  sim.Init("key");
  sim.LoadInterstitial();
  EXPECT_EQ(FramesUntil("interstitial.ready", 200), 90);  // 1.5 s at 60 frames a second
  EXPECT_TRUE(sim.IsInterstitialReady());
  // Drops the load's lines so that the checks below see only the show.
  recorder->Take();

  sim.ShowInterstitial("home");
  EXPECT_FALSE(sim.IsInterstitialReady());
  EXPECT_TRUE(recorder->lines.empty()) << "reports never arrive inside the call";
  engine.RunFrames(1);
  // One frame delivers the opening, the success and the impression together, each current report
  // just ahead of its legacy twin.
  EXPECT_EQ(recorder->Take(),
            (Lines{"interstitial.opened", "legacy.interstitial.opened", "interstitial.showSucceeded",
                   "legacy.interstitial.showSucceeded", "impression:interstitial", "legacy.impression"}));
  ASSERT_EQ(recorder->impressions.size(), 1u);
  EXPECT_EQ(recorder->impressions[0].placement, "home");
  EXPECT_EQ(recorder->impressions[0].adNetwork, "sim_network");
  // The fallback of -1 makes a missing revenue fail the comparison instead of reading an empty
  // optional.
  EXPECT_DOUBLE_EQ(recorder->impressions[0].revenue.value_or(-1), 0.012);

  auto ad = sim.FullScreenAd();
  ASSERT_TRUE(ad);
  EXPECT_EQ(ad->format, "interstitial");
  EXPECT_FALSE(ad->closeAvailable);
  // The frame that delivered the reports also counted down, so 1/60 s of the 5 s is gone.
  EXPECT_NEAR(ad->secondsLeft, 5.0 - 1.0 / 60, 1e-6);
  EXPECT_FALSE(sim.PressClose()) << "the close control waits for the countdown";

  // 5 s is 300 frames and one has already run, so the countdown ends on the 299th frame of this
  // wait and the report follows on the 300th.
  EXPECT_EQ(FramesUntil("interstitial.closed", 400), 300);  // closes itself at 5 s, reported the frame after
  EXPECT_EQ(recorder->Take(), (Lines{"interstitial.closed", "legacy.interstitial.closed"}));
  EXPECT_FALSE(sim.FullScreenAd());
}

TEST_F(SimulatedMediationTest, WithoutAutoCloseTheAdWaitsForTheCloseControl) {
  auto options = QuickOptions();
  options.autoClose = false;
  auto& sim = Install(options);
  sim.Init("key");
  sim.LoadInterstitial();
  // Longer than the 1.5 s load, so the ad is ready to show.
  engine.RunSeconds(2);
  sim.ShowInterstitial("");
  // Far beyond the 5 s countdown: the time left must stop at 0 rather than go negative, and the ad
  // must stay up.
  engine.RunSeconds(30);
  auto ad = sim.FullScreenAd();
  ASSERT_TRUE(ad);
  EXPECT_TRUE(ad->closeAvailable);
  EXPECT_EQ(ad->secondsLeft, 0);
  // An empty placement name is replaced by "default".
  EXPECT_EQ(ad->placement, "default");

  EXPECT_TRUE(sim.PressAd());
  EXPECT_TRUE(sim.PressClose());
  EXPECT_FALSE(sim.FullScreenAd());
  EXPECT_FALSE(sim.PressClose()) << "a second press finds nothing to close";
  // Clears the earlier lines; the click and close made just above are still waiting for the next
  // frame.
  recorder->Take();
  engine.RunFrames(1);
  EXPECT_EQ(recorder->Take(), (Lines{"interstitial.clicked", "interstitial.closed", "legacy.interstitial.closed"}));
}

TEST_F(SimulatedMediationTest, RewardedVideoReportsOpenedStartedEndedRewardedClosed) {
  auto& sim = Install(QuickOptions());
  sim.Init("key");
  sim.LoadRewardedVideo();
  EXPECT_EQ(FramesUntil("rewarded.available", 100), 60);
  sim.ShowRewardedVideo("unlock_cup");
  engine.RunFrames(1);
  EXPECT_TRUE(sim.PressAd());  // a click during the video
  // Outlasts the 10 s video, leaving time for the reward and close reports.
  engine.RunSeconds(11);

  Lines order;
  // rfind with position 0 matches only at the start, so lines beginning with "legacy." are left
  // out.
  for (const auto& l : recorder->lines)
    if (l.rfind("rewarded.", 0) == 0) order.push_back(l);
  EXPECT_EQ(order, (Lines{"rewarded.available", "rewarded.opened", "rewarded.started", "rewarded.clicked:unlock_cup",
                          "rewarded.ended", "rewarded.rewarded:unlock_cup", "rewarded.closed"}));
  ASSERT_EQ(recorder->rewards.size(), 1u);
  EXPECT_EQ(recorder->rewards[0].rewardName, "coins");
  EXPECT_EQ(recorder->rewards[0].rewardAmount, 5);
  // The legacy form says the shown video is used up; the current form keeps
  // "unavailable" for loads that found nothing.
  EXPECT_NE(std::find(recorder->lines.begin(), recorder->lines.end(), "legacy.rewarded.availability:0"),
            recorder->lines.end());
  EXPECT_EQ(std::count(recorder->lines.begin(), recorder->lines.end(), "rewarded.unavailable"), 0);
  EXPECT_FALSE(sim.IsRewardedVideoAvailable());
}

TEST_F(SimulatedMediationTest, RefusedShowsAndLoadsReportFailuresTheNextFrame) {
  struct Case {
    const char* name;
    bool init;
    bool load;
    Lines expected;
  };
  const std::vector<Case> cases = {
      {"show before init", false, false, {"interstitial.showFailed:1", "rewarded.showFailed:1"}},
      {"show with nothing loaded", true, false, {"init", "interstitial.showFailed:3", "rewarded.showFailed:3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh engine and SDK per case, since initialisation in one case would otherwise carry over
    // to the next.
    Engine local;
    auto owned = std::make_unique<SimulatedMediationSdk>(local, QuickOptions());
    auto& sim = *owned;
    SdkServices::Of(local).SetMediation(std::move(owned));
    // Legacy reports are off here, so the expected lists hold current lines only.
    sdk_test::MediationReportRecorder rec(sim);
    if (c.init) sim.Init("key");
    sim.ShowInterstitial("");
    sim.ShowRewardedVideo("");
    local.RunFrames(1);
    EXPECT_EQ(rec.lines, c.expected);
  }

  // Init has not been called on this instance, so both loads fail. The interstitial reports an
  // error code, while the rewarded video reports only that none is available.
  auto& sim = Install(QuickOptions());
  sim.LoadInterstitial();
  sim.LoadRewardedVideo();
  engine.RunFrames(1);
  EXPECT_EQ(recorder->Take(),
            (Lines{"interstitial.loadFailed:1", "rewarded.unavailable", "legacy.rewarded.availability:0"}));
  sim.Init("");  // an empty key is refused: still not initialised
  EXPECT_FALSE(sim.Initialised());
}

TEST_F(SimulatedMediationTest, OnlyOneFullScreenAdAtATime) {
  auto& sim = Install(QuickOptions());
  sim.Init("key");
  sim.LoadInterstitial();
  sim.LoadRewardedVideo();
  // Covers both loads, 1.5 s and 1.0 s, so the refusal below cannot come from a missing ad.
  engine.RunSeconds(2);
  // The interstitial is asked for first and takes the screen, so the rewarded show is the one
  // refused.
  sim.ShowInterstitial("");
  sim.ShowRewardedVideo("");
  recorder->Take();
  engine.RunFrames(1);
  auto lines = recorder->Take();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "rewarded.showFailed:4"), lines.end());
  EXPECT_TRUE(sim.IsRewardedVideoAvailable()) << "a refused show does not use the video up";
}

TEST_F(SimulatedMediationTest, InitialisationIsReportedOnceAndASecondInitAddsFormats) {
  auto& sim = Install(QuickOptions());
  // The first call enables banners only and the second adds interstitials. Rewarded video stays
  // disabled, so its load fails even with a fill rate of 1.0.
  sim.Init("key", {MediationAdUnit::Banner});
  sim.Init("key", {MediationAdUnit::Interstitial});
  // A second frame gives a repeated "init" report the chance to turn up before the count.
  engine.RunFrames(2);
  EXPECT_EQ(std::count(recorder->lines.begin(), recorder->lines.end(), "init"), 1);
  sim.LoadRewardedVideo();  // not among the formats given
  sim.LoadInterstitial();
  engine.RunSeconds(2);
  auto lines = recorder->Take();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "rewarded.unavailable"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "interstitial.ready"), lines.end());
}

TEST_F(SimulatedMediationTest, LoadsRunOnRealTimeWhileTheGameIsFrozen) {
  auto& sim = Install(QuickOptions());
  engine.GetTime().TimeScale(0);
  sim.Init("key");
  sim.LoadInterstitial();
  // The same 90 frames as at normal speed; a load tied to scaled time would never finish and give
  // -1.
  EXPECT_EQ(FramesUntil("interstitial.ready", 200), 90);
}

TEST_F(SimulatedMediationTest, BannerLoadsShowsHidesAndReportsClicks) {
  auto& sim = Install(QuickOptions());
  sim.Init("key");
  // Set before the load, and the loaded banner's state must then show it.
  sim.SetBannerAdaptive(BannerSize::Standard, true);
  sim.HideBanner();  // hidden before it has loaded: it loads hidden
  sim.LoadBanner(BannerSize::Standard, BannerPosition::Top);
  EXPECT_EQ(FramesUntil("banner.loaded", 100), 60);
  BannerState state = sim.Banner();
  EXPECT_TRUE(state.loaded);
  EXPECT_FALSE(state.visible);
  EXPECT_EQ(state.position, BannerPosition::Top);
  EXPECT_TRUE(state.adaptive);
  // A press counts only on a visible banner.
  EXPECT_FALSE(sim.PressBanner());
  EXPECT_TRUE(recorder->impressions.empty()) << "no impression while hidden";

  sim.DisplayBanner();
  engine.RunFrames(1);
  EXPECT_TRUE(sim.Banner().visible);
  // The impression waits for the first display, not for the load.
  ASSERT_EQ(recorder->impressions.size(), 1u);
  EXPECT_EQ(recorder->impressions[0].adUnit, "banner");
  sim.HideBanner();
  sim.DisplayBanner();
  engine.RunFrames(1);
  EXPECT_EQ(recorder->impressions.size(), 1u) << "one impression per loaded banner";

  recorder->Take();
  EXPECT_TRUE(sim.PressBanner());
  engine.RunFrames(1);
  // One press gives two reports: the click, then leaving the application.
  EXPECT_EQ(recorder->Take(), (Lines{"banner.clicked", "banner.leftApplication"}));

  sim.DestroyBanner();
  EXPECT_FALSE(sim.Banner().loaded);
}

TEST_F(SimulatedMediationTest, ABannerDestroyedWhileLoadingStaysGone) {
  auto& sim = Install(QuickOptions());
  sim.Init("key");
  sim.LoadBanner(BannerSize::Standard, BannerPosition::Bottom);
  sim.DestroyBanner();
  // Past the 1 s load time, so a load that survived the destroy would have shown itself by now.
  engine.RunSeconds(2);
  EXPECT_FALSE(sim.Banner().loaded);
  EXPECT_EQ(std::count(recorder->lines.begin(), recorder->lines.end(), "banner.loaded"), 0);
}

namespace {

// Fills of `loads` back-to-back interstitial loads.
std::vector<bool> FillSequence(double rate, uint32_t seed, int loads) {
  // Loads and shows take no time, so each round needs only a few frames. Each load adds one entry,
  // true for ready and false for failed, and the seed is the only source of variation at a given
  // rate.
  Engine engine;
  auto options = QuickOptions();
  options.interstitialLoadSeconds = 0;
  options.interstitialFillRate = rate;
  options.interstitialSeconds = 0;
  options.seed = seed;
  auto owned = std::make_unique<SimulatedMediationSdk>(engine, options);
  auto& sim = *owned;
  SdkServices::Of(engine).SetMediation(std::move(owned));
  std::vector<bool> fills;
  // Subscribed directly instead of through a recorder, because only the outcome of each load
  // matters.
  sim.Reports().interstitial.ready.Subscribe([&](const MediationAdInfo&) { fills.push_back(true); });
  sim.Reports().interstitial.loadFailed.Subscribe([&](const MediationError&) { fills.push_back(false); });
  sim.Init("key");
  for (int i = 0; i < loads; ++i) {
    sim.LoadInterstitial();
    engine.RunFrames(1);
    if (sim.IsInterstitialReady()) {  // use it up so the next load draws again
      sim.ShowInterstitial("");
      // Leaves frames for the show to open and close, so the screen is free before the next round.
      engine.RunFrames(3);
    }
  }
  return fills;
}

}  // namespace

TEST(SimulatedMediationFillTest, AFixedSeedGivesTheSameFillsAndTheRateHolds) {
  const auto a = FillSequence(0.5, 7, 200);
  const auto b = FillSequence(0.5, 7, 200);
  const auto other = FillSequence(0.5, 8, 200);
  // One result per load; a lost or doubled report would change the length.
  ASSERT_EQ(a.size(), 200u);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, other);
  const auto filled = std::count(a.begin(), a.end(), true);
  // At a rate of 0.5, 200 loads should fill about 100 times, with a standard deviation near 7, so
  // 71 to 129 is a wide band. With the seed fixed the count repeats on each run, so the check does
  // not flicker.
  EXPECT_GT(filled, 70);
  EXPECT_LT(filled, 130);

  // The ends of the range must be exact: a rate of 0 never fills and a rate of 1 always does.
  const auto never = FillSequence(0.0, 7, 20);
  const auto always = FillSequence(1.0, 7, 20);
  EXPECT_EQ(std::count(never.begin(), never.end(), true), 0);
  EXPECT_EQ(std::count(always.begin(), always.end(), true), 20);
}

TEST_F(SimulatedMediationTest, ASilentBackendShowsNothingAndHoldsItsReportsUntilTheSilenceEnds) {
  auto& sim = Install(QuickOptions());
  sim.Init("key");
  sim.LoadInterstitial();
  ASSERT_GT(FramesUntil("interstitial.ready", 200), 0);
  sim.ShowInterstitial("home");
  recorder->Take();
  // Set before any frame runs, so the opened report is still pending when the silence starts.
  sim.SetSilent(true);
  engine.RunSeconds(10);  // the opened report was due, then the countdown and the close
  EXPECT_TRUE(recorder->lines.empty()) << "nothing is reported while silent";

  sim.LoadRewardedVideo();
  sim.LoadBanner(BannerSize::Standard, BannerPosition::Bottom);
  engine.RunSeconds(3);
  EXPECT_TRUE(recorder->lines.empty());
  // Unlike the pending reports of the show, these loads are not kept for later.
  EXPECT_FALSE(sim.IsRewardedVideoAvailable()) << "a load made while silent is dropped";

  sim.SetSilent(false);
  engine.RunFrames(1);
  const Lines late = recorder->Take();
  ASSERT_FALSE(late.empty()) << "the held reports come once the silence ends";
  EXPECT_EQ(late.front(), "interstitial.opened");
  // Enough for the 5 s countdown and the frame that reports the close.
  engine.RunSeconds(6);
  EXPECT_FALSE(sim.FullScreenAd()) << "and the held show then runs to its close";

  // A show asked for while silent never appears.
  sim.LoadInterstitial();
  ASSERT_GT(FramesUntil("interstitial.ready", 200), 0);
  recorder->Take();
  sim.SetSilent(true);
  // Made during the silence, so it is dropped, unlike the earlier show that was accepted before
  // it.
  sim.ShowInterstitial("home");
  EXPECT_FALSE(sim.FullScreenAd());
  sim.SetSilent(false);
  engine.RunSeconds(1);
  // Not even a failure report arrives, so a caller waiting for an answer to this show gets none.
  EXPECT_TRUE(recorder->lines.empty());
  EXPECT_TRUE(sim.IsInterstitialReady()) << "the ad it was asked to show is still there";
}
