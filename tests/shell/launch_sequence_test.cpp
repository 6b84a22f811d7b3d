// The launch from the logo to the home screen: the order of its steps, the
// overlay's timings in game time, and what holds it (consent form, no
// connection) or ends it (app-open ad, loading bar, fallback).
#include <gtest/gtest.h>

#include <map>

#include "ads/ads_control.h"
#include "ads/app_open_ad_manager.h"
#include "analytics/remote_config_control.h"
#include "core/player_prefs_save.h"
#include "platform/device/fake_android_bridge.h"
#include "platform/device/fake_network_status.h"
#include "platform/sdk/fake_consent_service.h"
#include "platform/sdk/fake_mobile_ads_sdk.h"
#include "platform/ui/canvas_group.h"
#include "shell/loading_manager.h"
#include "shell/ui_controller.h"
#include "shell/ui_no_internet.h"
#include "tests/support/launch_fixture.h"

using namespace platform;

namespace {

// The timing checks allow 1.5 frames: states are seen once a frame, so a change can be noticed a
// frame late, and the extra half absorbs rounding. Two full frames of drift still fail.
constexpr double kFrame = 1.0 / 60;
constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";

// The scaled time at which each overlay state was first seen.
class Timeline {
 public:
  // try_emplace leaves an existing entry alone, so the time kept is that of the first frame in a
  // state, however often it is sampled. A state entered and left between two samples is not
  // recorded.
  void Sample(LoadingState state, double scaled) { first_.try_emplace(state, scaled); }
  bool Saw(LoadingState state) const { return first_.count(state) != 0; }
  // Throws std::out_of_range for a state that was never sampled, which ends the test as a failure
  // instead of comparing a made-up time.
  double At(LoadingState state) const { return first_.at(state); }

 private:
  std::map<LoadingState, double> first_;
};

class LaunchSequenceTest : public LaunchTest {
 protected:
  // Runs frame by frame, noting the overlay's states, until `done` or the time is up.
  void Watch(
      double seconds, const std::function<bool()>& done = [] { return false; }) {
    // The result of RunUntil is dropped, so running out of time is no failure here. Callers must
    // check afterwards that the state they waited for was reached.
    RunUntil(
        [&] {
          // There may be no overlay yet, hence the null check. Sampling comes before `done` is
          // asked, so the state that ends the run is in the timeline too.
          if (LoadingManager* overlay = Overlay()) timeline.Sample(overlay->State(), Scaled());
          return done();
        },
        seconds);
  }
  // False while no overlay exists, so a Watch that waits for this keeps running through the start
  // of the launch.
  bool OverlayClosed() { return Overlay() && Overlay()->State() == LoadingState::Closed; }

  Timeline timeline;
};

TEST_F(LaunchSequenceTest, StartUpRunsGateConsentAdsAndOverlayInOrder) {
  // From API level 33 on, Android asks the user for the notification permission at run time, which
  // is what gives the gate something to wait for.
  bridge->SetBuildVersion(33, "13");
  Launch();
  engine.RunFrames(3);
  ASSERT_EQ(bridge->PendingRequests(), std::vector<std::string>{kPermission});
  EXPECT_EQ(Overlay()->State(), LoadingState::WaitingForPermission);
  EXPECT_TRUE(Overlay()->Owner()->ActiveSelf()) << "the first home visit switches the overlay on";
  EXPECT_EQ(consent->Calls().Count("RequestConsentInfoUpdate"), 0u) << "consent waits for the gate";
  EXPECT_TRUE(LoadingManager::FIRSTOPENAPP()) << "a fresh install";

  ASSERT_TRUE(bridge->Answer(kPermission, true));
  // Stops on the very frame in which the consent request appears, so the state checked next
  // belongs to that frame and not to a later one.
  Watch(1, [&] { return consent->PendingInfoUpdates() > 0; });
  // The same gate starts the logo and the consent request in one frame.
  EXPECT_EQ(Overlay()->State(), LoadingState::LogoDelay);
  const auto request = consent->Calls().Last("RequestConsentInfoUpdate");
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->args, nlohmann::json::array({false, "eea", nlohmann::json::array()}));

  // The fakes answer only when told to. Finishing one callback at a time shows what each step sets
  // off: the end of the form starts the SDK, and the SDK's start requests the ad.
  consent->CompleteInfoUpdate(std::nullopt);
  consent->CompleteForm(std::nullopt);
  EXPECT_EQ(mobileAds->Calls().Count("Initialize"), 1u);
  EXPECT_EQ(mobileAds->Calls().Count("LoadAppOpenAd"), 0u) << "the app-open ad waits for the SDK to start";
  mobileAds->CompleteInitialize();
  ASSERT_EQ(mobileAds->Calls().Count("LoadAppOpenAd"), 1u);
  mobileAds->CompleteAppOpenLoad(mobileAds->MakeAppOpenAd(), std::nullopt);

  Watch(12, [&] { return OverlayClosed(); });
  // The whole list is compared, so a missing, repeated or reordered message fails the test. The
  // two OnShowGDPR messages mark the form's opening and its end.
  EXPECT_EQ(Posted(), (std::vector<std::string>{"OnShowGDPR:true", "OnShowGDPR:false", "OnRetryCheckInternet",
                                                "OnLoadSuccessAOA:true", "OnShowHomeScene"}));
  EXPECT_EQ(engine.GetTime().TimeScale(), 1.f);
}

TEST_F(LaunchSequenceTest, OverlayTimingsAreGameTimeAndTheConsentFormFreezesThem) {
  // The test never calls CompleteInitialize, and the ad request is made only after that, so no ad
  // can arrive.
  Remote().show_open_ads = true;  // waits for an ad that never loads: the bar decides
  Launch();
  Watch(1, [&] { return consent->PendingInfoUpdates() > 0; });
  ASSERT_TRUE(timeline.Saw(LoadingState::LogoDelay));
  const double start = timeline.At(LoadingState::LogoDelay);

  // The form is up: game time stands still and so does the logo.
  consent->CompleteInfoUpdate(std::nullopt);
  EXPECT_EQ(engine.GetTime().TimeScale(), 0.f);
  const double frozenAt = Scaled();
  // Four seconds are longer than the whole logo phase, so an overlay timer running on real time
  // would have left LogoDelay by now. Exact equality is right here: at scale 0 nothing is added to
  // the scaled time.
  engine.RunSeconds(4);
  EXPECT_EQ(Scaled(), frozenAt);
  EXPECT_EQ(Overlay()->State(), LoadingState::LogoDelay);
  EXPECT_EQ(Overlay()->canvasGroupLogo->Alpha(), 0.f);
  consent->CompleteForm(std::nullopt);
  EXPECT_EQ(engine.GetTime().TimeScale(), 1.f);

  Watch(12, [&] { return OverlayClosed(); });
  // The offsets count from the first LogoDelay frame: 0.3 to the fade, 2.2 more to PreLoadDelay,
  // 0.5 more to the bar and 5 more to the end, 8.0 in all. Were the four frozen seconds counted,
  // the fade would come at 4.3 and the end at 12.0.
  EXPECT_NEAR(timeline.At(LoadingState::LogoFade) - start, 0.3, 1.5 * kFrame);
  EXPECT_NEAR(timeline.At(LoadingState::PreLoadDelay) - start, 2.5, 1.5 * kFrame);
  EXPECT_NEAR(timeline.At(LoadingState::WaitingForAd) - start, 3.0, 1.5 * kFrame);
  // The loading bar's five seconds end the overlay when no app-open ad is used.
  EXPECT_NEAR(timeline.At(LoadingState::Closed) - start, 8.0, 1.5 * kFrame);
  EXPECT_EQ(Overlay()->canvasGroupLogo->Alpha(), 1.f);
  EXPECT_FALSE(timeline.Saw(LoadingState::OfflineHold));
}

TEST_F(LaunchSequenceTest, WithoutAConnectionThePanelHoldsTheGameUntilARetryFindsOne) {
  network->SetOnline(false);
  Launch();
  PassConsent();
  Watch(4, [&] { return Overlay()->State() == LoadingState::OfflineHold; });
  ASSERT_EQ(Overlay()->State(), LoadingState::OfflineHold);
  EXPECT_EQ(engine.GetTime().TimeScale(), 0.f);
  EXPECT_TRUE(UINoInternet::Instance()->IsShowing());
  const double heldAt = Scaled();
  // The hold has no timeout: thirty seconds pass without moving the game time or the overlay.
  engine.RunSeconds(30);
  EXPECT_EQ(Scaled(), heldAt);
  EXPECT_EQ(Overlay()->State(), LoadingState::OfflineHold);

  // The launch can post this message before the panel is used, so the presses are judged by the
  // change in the count and not by its total.
  const size_t retriesBefore = CountPosted("OnRetryCheckInternet");
  // A press while still offline only shows a toast. The panel stays and nothing is posted, so
  // listeners never hear of a failed retry.
  UINoInternet::Instance()->Btn_NoInternte_Click();
  EXPECT_EQ(bridge->Toasts().back(), "Retry...");
  EXPECT_TRUE(UINoInternet::Instance()->IsShowing());
  EXPECT_EQ(CountPosted("OnRetryCheckInternet"), retriesBefore);

  network->SetOnline(true);
  // With a connection, one press releases everything before it returns: the time scale, the panel
  // and exactly one message. No frame is run between the press and the checks.
  UINoInternet::Instance()->Btn_NoInternte_Click();
  EXPECT_EQ(bridge->Toasts().back(), "Wait...");
  EXPECT_EQ(engine.GetTime().TimeScale(), 1.f);
  EXPECT_FALSE(UINoInternet::Instance()->IsShowing());
  EXPECT_EQ(CountPosted("OnRetryCheckInternet"), retriesBefore + 1);
  const double resumedAt = Scaled();
  Watch(2, [&] { return Overlay()->State() == LoadingState::WaitingForAd; });
  // The same half second that lies between PreLoadDelay and the bar in an online launch (2.5 to
  // 3.0) is still to run after the hold.
  EXPECT_NEAR(Scaled() - resumedAt, 0.5, 1.5 * kFrame);
}

// Whether the end of the loading animation shows the app-open ad.
struct OpenAdCase {
  const char* name;
  bool showOpenAds;
  bool showOnFirstOpen;
  bool firstOpenEver;
  bool adLoads;
  // The expected outcome, not an input. When it is true, `closedAfterBar` is not checked, because
  // the ad's own close ends the overlay.
  bool shown;
  double closedAfterBar;  // seconds of game time from the bar's start to the overlay closing
};

class OpenAdDecisionTest : public LaunchSequenceTest, public ::testing::WithParamInterface<OpenAdCase> {};

TEST_P(OpenAdDecisionTest, TheLoadingEndsWithTheAdOrGoesHome) {
  const OpenAdCase& c = GetParam();
  // Has to be stored before the launch reads it. Without a stored value the game counts as freshly
  // installed, which is the `firstOpenEver` case.
  if (!c.firstOpenEver) engine.Store().SetInt(LoadingManager::KEYFIRSTOPENAPP, 0);
  Launch();
  engine.RunFrames(1);
  Remote().show_open_ads = c.showOpenAds;
  Remote().show_open_ads_first_open = c.showOnFirstOpen;
  // Consent has to be passed first, since the SDK's start is requested only when the form is done
  // and there would be nothing to complete.
  PassConsent();
  mobileAds->CompleteInitialize();
  std::shared_ptr<sdk::FakeAppOpenAd> ad;
  // Without an ad the load request is left unanswered, neither loaded nor failed, so the overlay
  // has only its own timers to go by.
  if (c.adLoads) {
    ad = mobileAds->MakeAppOpenAd();
    mobileAds->CompleteAppOpenLoad(ad, std::nullopt);
  }
  Watch(6, [&] { return timeline.Saw(LoadingState::WaitingForAd); });
  const double barStart = Scaled();
  // Also stops at ShowingAd, because the overlay then waits for the ad's reports, which the test
  // sends itself.
  Watch(12, [&] { return OverlayClosed() || Overlay()->State() == LoadingState::ShowingAd; });
  EXPECT_EQ(mobileAds->Calls().Count("AppOpenAd.Show"), c.shown ? 1u : 0u);
  if (c.shown) {
    ASSERT_EQ(Overlay()->State(), LoadingState::ShowingAd);
    ad->Reports().opened.Emit();
    EXPECT_TRUE(AppOpenAdManager::Instance().IsShowingAd());
    // No frame runs between this report and the Closed check below, so the overlay has to close
    // within the dismissal callback.
    ad->Reports().dismissed.Emit();  // the ad's close announces the home screen
    EXPECT_FALSE(AppOpenAdManager::Instance().IsShowingAd());
  }
  EXPECT_EQ(Overlay()->State(), LoadingState::Closed);
  if (!c.shown) {
    EXPECT_NEAR(Scaled() - barStart, c.closedAfterBar, 1.5 * kFrame);
  }
  EXPECT_FALSE(LoadingManager::FIRSTOPENAPP()) << "written false when the overlay closes";
}

// An ad is shown when one has loaded, open ads are on, and this is a later open or first opens are
// allowed too. FirstOpenLoadedNotShown fails only the last condition: its ad is already there when
// the bar starts, so the overlay closes a frame later instead of after five seconds.
INSTANTIATE_TEST_SUITE_P(Switches, OpenAdDecisionTest,
                         ::testing::Values(
                             // Off: home at the first frame after the bar has started.
                             OpenAdCase{"OpenAdsOff", false, false, false, true, false, kFrame},
                             // The very first open waits for the ad, then goes home without showing it.
                             OpenAdCase{"FirstOpenLoadedNotShown", true, false, true, true, false, kFrame},
                             OpenAdCase{"FirstOpenShownWhenAsked", true, true, true, true, true, 0},
                             OpenAdCase{"LaterOpenShown", true, false, false, true, true, 0},
                             // No ad: the loading bar's own five seconds end the overlay.
                             OpenAdCase{"NoAdBarEnds", true, true, false, false, false, 5.0}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(LaunchSequenceTest, TheFallbackGoesHomeTenSecondsAfterTheBarWhenNoAdHasLoaded) {
  // An overlay on its own: no loading bar that would end it first.
  engine.LoadSceneNow("GamePlay");
  GameObject* o = GameObject::Create("Overlay");
  auto* overlay = o->AddComponent<LoadingManager>();
  overlay->StartDelayLoadShowAOA();
  const double armed = Scaled();
  // The limit of eleven seconds leaves one to spare, so a late fallback shows up in the time check
  // and a missing one fails here.
  ASSERT_TRUE(RunUntil([&] { return CountPosted("OnShowHomeScene") > 0; }, 11));
  EXPECT_NEAR(Scaled() - armed, 10.0, 1.5 * kFrame);

  auto* loaded = GameObject::Create("Overlay2")->AddComponent<LoadingManager>();
  // Set before the timer is armed. The count staying at 1 shows both that a loaded ad silences
  // this fallback and that the first overlay's does not fire twice.
  loaded->loadedAOA = true;
  loaded->StartDelayLoadShowAOA();
  engine.RunSeconds(11);
  EXPECT_EQ(CountPosted("OnShowHomeScene"), 1u);
}

TEST_F(LaunchSequenceTest, EveryFailedAppOpenLoadAsksForAnotherAtOnce) {
  Launch();
  engine.RunFrames(1);
  PassConsent();
  mobileAds->CompleteInitialize();
  ASSERT_EQ(mobileAds->Calls().Count("LoadAppOpenAd"), 1u);
  mobileAds->CompleteAppOpenLoad(nullptr, sdk::AdError{sdk::AdError::kNoFill, "no fill", "sim"});
  // Counted straight after the failure with no frame in between, so the next request comes from
  // inside the callback, without a delay. The fake holds each request until it is answered, which
  // keeps the retries from running away.
  EXPECT_EQ(mobileAds->Calls().Count("LoadAppOpenAd"), 2u);
  mobileAds->CompleteAppOpenLoad(nullptr, sdk::AdError{sdk::AdError::kNoFill, "no fill", "sim"});
  EXPECT_EQ(mobileAds->Calls().Count("LoadAppOpenAd"), 3u);
  EXPECT_EQ(CountPosted("OnLoadSuccessAOA:false"), 2u);
}

TEST_F(LaunchSequenceTest, OneSecondAfterTheHomeScreenAppearsAdsOpenAndAppOpenAdsEnd) {
  Launch();
  PassConsent();
  Watch(12, [&] { return OverlayClosed(); });
  // Measured in real time, unlike the overlay's own timings.
  const double shownAt = Real();
  EXPECT_FALSE(AdsControl::IsCanShowAdsInterReward());
  EXPECT_TRUE(AppOpenAdManager::AdsActive());
  ASSERT_TRUE(RunUntil([&] { return AdsControl::IsCanShowAdsInterReward(); }, 2));
  EXPECT_NEAR(Real() - shownAt, 1.0, 1.5 * kFrame);
  EXPECT_FALSE(AppOpenAdManager::AdsActive());
  // The SDK is started only now, so that a refused load below cannot be put down to an SDK that
  // isn't ready. The count is taken afterwards, which leaves out anything the start itself
  // requested.
  mobileAds->CompleteInitialize();
  const size_t loads = mobileAds->Calls().Count("LoadAppOpenAd");
  AppOpenAdManager::Instance().LoadAOA();
  EXPECT_EQ(mobileAds->Calls().Count("LoadAppOpenAd"), loads);
}

TEST_F(LaunchSequenceTest, TheOverlayBelongsToTheFirstHomeVisitOfTheProcessOnly) {
  Launch();
  PassConsent();
  Watch(12, [&] { return OverlayClosed(); });
  // From here on Overlay() is judged on a second visit within the same process: it has to stay off
  // and inactive instead of replaying the logo.
  ComeHome();
  engine.RunFrames(3);
  EXPECT_EQ(Overlay()->State(), LoadingState::Off);
  EXPECT_FALSE(Overlay()->Owner()->ActiveSelf());
  EXPECT_EQ(consent->Calls().Count("RequestConsentInfoUpdate"), 1u) << "consent runs once per launch";
}

TEST_F(LaunchSequenceTest, NoConsentRequestAndNoAdsWhileTheGateStaysClosed) {
  bridge->SetBuildVersion(33, "13");
  Launch();
  // The permission request is never answered. Fifteen seconds exceed a complete launch, so no
  // timer opens the gate by itself.
  engine.RunSeconds(15);
  EXPECT_EQ(Overlay()->State(), LoadingState::WaitingForPermission);
  EXPECT_TRUE(consent->Calls().Empty());
  EXPECT_TRUE(mobileAds->Calls().Empty());
}

}  // namespace
