// The services as the game installs them, driven by scripts: the `sdk` and
// `ad` verbs, the dump sections, and the end-to-end services script on the
// simulated SDKs.
#include <gtest/gtest.h>

#include "ads/ads_control.h"
#include "ads/ads_manager.h"
#include "content/empty_scene.h"
#include "content/shell/services_content.h"
#include "core/player_prefs_save.h"
#include "core/util.h"
#include "platform/core/engine.h"
#include "platform/device/fake_network_status.h"
#include "platform/script/script_host.h"
#include "platform/script/script_runner.h"
#include "platform/script/state_dump.h"
#include "platform/settings/settings.h"
#include "platform/ui/ui_event_system.h"

namespace {

// Frames on the virtual clock; no controls, no pictures (a screenshot is
// accepted and not drawn).
class TestHost final : public platform::script::ScriptHost {
 public:
  // Keeps a reference only, so the engine has to outlive the host.
  explicit TestHost(platform::Engine& engine) : engine_(engine) {}
  // Each step is one frame at the target rate, for example 1/60 of a second at 60. Script waits
  // therefore depend on the number of frames and not on how fast the test runs.
  void AdvanceFrame() override { engine_.Frame(1.0 / engine_.GetTime().TargetFrameRate()); }
  std::string Press(const std::string&) override { return "no controls in this test"; }
  std::string Release(const std::string&) override { return "no controls in this test"; }
  std::string Click(const std::string&) override { return "no controls in this test"; }
  void SetAcceleration(platform::Vec3) override {}
  void Shake() override {}
  void SetNetwork(bool) override {}
  bool Screenshot(const std::string&) override { return true; }

 private:
  platform::Engine& engine_;
};

// Holds a complete engine with a script runner and a state dump. Install has to come first in a
// test, after any settings it loads; scripts then act through verbs and check the result through
// dump paths.
class Services : public ::testing::Test {
 protected:
  // The order matters: the scene and the content are registered before the services are installed
  // and the scene is loaded. With headless true a shown ad goes away by itself; with false it
  // stays until it is closed.
  void Install(bool headless) {
    content::RegisterEmptyScene(engine);
    platform::ui::UiEventSystem::Install(engine);
    content::RegisterServicesContent(engine);
    content::InstallGameServices(engine, headless);
    engine.LoadSceneNow("Empty");
    // Connects the service verbs and dump sections to this runner and dump; the scripts below
    // depend on both.
    content::AddServicesScriptHooks(dump, runner);
  }
  // For scripts that should succeed: a failing one also records the runner's message. Tests that
  // expect an error call RunText directly, so that the error does not fail them.
  int Run(const std::string& text) {
    const int code = runner.RunText(text);
    if (code != 0) ADD_FAILURE() << runner.LastMessage();
    return code;
  }

  // Declared first because the members below take references to it. Members are built in this
  // order and destroyed in reverse, so the engine is there for their whole lives.
  platform::Engine engine;
  TestHost host{engine};
  platform::script::StateDump dump{engine};
  platform::script::ScriptRunner runner{engine, host, dump};
};

TEST_F(Services, TheServicesScriptRunsOnTheSimulatedSdks) {
  Install(true);
  EXPECT_EQ(runner.RunFile(FIZZMUG_SERVICES_SCRIPT), 0) << runner.LastMessage();
}

TEST_F(Services, AdCloseClosesTheAdOnceItsCountdownHasRunOut) {
  // The script waits 26 seconds to get past the 25-second interval between ads. The ad cannot be
  // closed when it appears but can be 5.5 seconds later, and the continuation count stays at 0
  // until the close, then becomes 1.
  Install(false);  // a window: the player closes ads
  EXPECT_EQ(Run(R"(
ad gate on
pref IsFirstTimePlay int 1
wait 26
ad request interstitial
until ads.adOnScreen == true 3
expect ads.fullScreenAd.closeAvailable == false
wait 5.5
expect ads.fullScreenAd.closeAvailable == true
expect ads.requests.continued == 0
ad close
frames 2
expect ads.adOnScreen == false
expect ads.requests.continued == 1
)"),
            0);
  EXPECT_EQ(runner.RunText("ad close\n"), 2) << "nothing left to close";
  EXPECT_NE(runner.LastMessage().find("no full-screen ad"), std::string::npos);
}

TEST_F(Services, SdkVerbsDeliverReportsOfTheBackend) {
  // After the failure the elapsed time is still at least 25, so a failed show does not start the
  // interval again. A failed load raises the retry count to 1 and a ready report sets it back to
  // 0. The two impression lines only have to be accepted.
  Install(true);
  EXPECT_EQ(Run(R"(
ad gate on
pref IsFirstTimePlay int 1
wait 26
ad request interstitial
until ads.adOnScreen == true 3
# the backend reports a failure instead: the continuation runs, the clock stays
sdk mediation interstitial showFailed
expect ads.requests.continued == 1
frames 1
expect ads.isAdsShowing == false
expect ads.elapsed >= 25
sdk mediation interstitial loadFailed
expect ads.retries.interstitial == 1
sdk mediation interstitial ready
expect ads.retries.interstitial == 0
sdk mediation banner clicked
expect ads.isPressBanner == true
sdk mediation impression banner none
sdk mediation impression banner 0.5
)"),
            0);
  // Code 2 marks a command that was refused, here for an unknown report name, and the message
  // repeats that name.
  EXPECT_EQ(runner.RunText("sdk mediation interstitial exploded\n"), 2);
  EXPECT_NE(runner.LastMessage().find("no interstitial report 'exploded'"), std::string::npos);
  EXPECT_EQ(runner.RunText("sdk analytics check available\n"), 2) << "the simulated service answers itself";
}

TEST_F(Services, ASilentAdNetworkHoldsTheGameOnlyUntilTheTimeOut) {
  // After one silent second more than 3 remain, then the time-out lets the game continue. The
  // second request needs no new wait, and the time-out count of 2 shows that it really reached the
  // network. Ending the silence must not continue an old request again, so the count stays at 2
  // until the third ad has been shown and closed.
  Install(true);
  EXPECT_EQ(Run(R"(
ad gate on
pref IsFirstTimePlay int 1
wait 26
sdk mediation silence on
expect ads.mediationSilent == true
ad request interstitial
wait 1
expect ads.interstitialUnderWay == true
expect ads.adOnScreen == false
expect ads.requests.continued == 0
expect ads.interstitialSecondsLeft > 3
until ads.requests.continued == 1 5
expect ads.interstitialUnderWay == false
expect ads.interstitialTimeouts == 1
# a second request, still silent, times out the same way
ad request interstitial
until ads.requests.continued == 2 7
sdk mediation silence off
frames 2
expect ads.requests.continued == 2
ad request interstitial
until ads.adOnScreen == true 3
until ads.adOnScreen == false 8
frames 2
expect ads.requests.continued == 3
expect ads.interstitialTimeouts == 2
)"),
            0);
  EXPECT_EQ(runner.RunText("sdk mediation silence maybe\n"), 2);
  EXPECT_NE(runner.LastMessage().find("sdk mediation silence on|off"), std::string::npos);
}

TEST_F(Services, TimeOutsThatAreNotPositiveGiveTheDefaults) {
  // Loaded before Install so that the services find these values when they are set up. Zero and a
  // negative number cover both sides of "not positive".
  platform::Settings::Of(engine).LoadText(
      R"({"ads": {"interstitialOpenTimeoutSeconds": 0, "interstitialCloseTimeoutSeconds": -3}})", "test settings");
  Install(true);
  const AdsManager* manager = AdsManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->interstitialOpenTimeout, AdsManager::kDefaultOpenTimeout);
  EXPECT_EQ(manager->interstitialCloseTimeout, AdsManager::kDefaultCloseTimeout);
}

TEST_F(Services, TheDumpShowsTheRemoteValuesAndTheGates) {
  // No settings are loaded here, so these are the starting values. The resume gate is read before
  // and after the verb to show that the verb is what opens it.
  Install(true);
  EXPECT_EQ(Run(R"(
expect remoteConfig.ads_interval == 25
expect remoteConfig.resume_ads == false
expect remoteConfig.rating_popup == false
expect remoteConfig.rating_location == 2
expect remoteConfig.show_open_ads == false
expect remoteConfig.show_open_ads_first_open == false
expect remoteConfig.isDataFetched == false
expect ads.IsCanShowResume == false
ad resume-gate on
expect ads.IsCanShowResume == true
expect ads.continuations.waiting == 0
expect ads.banner.visible == false
)"),
            0);
}

TEST_F(Services, ConfiguredRemoteNumbersOutOfRangeGiveTheCodeDefaults) {
  // Both numbers are negative, and each falls back on its own: -7 becomes 25 and -3 becomes 2.
  platform::Settings::Of(engine).LoadText(R"({"remoteConfig": {"ads_interval": -7, "rating_location": -3}})",
                                          "test settings");
  Install(true);
  EXPECT_EQ(Run("expect remoteConfig.ads_interval == 25\nexpect remoteConfig.rating_location == 2\n"), 0);
}

TEST_F(Services, ConfiguredRemoteNumbersInRangeAreTheSceneValues) {
  // Zero is a valid interval and has to be kept, unlike the time-outs above, where zero gives the
  // default.
  platform::Settings::Of(engine).LoadText(R"({"remoteConfig": {"ads_interval": 0, "rating_location": 4}})",
                                          "test settings");
  Install(true);
  EXPECT_EQ(Run("expect remoteConfig.ads_interval == 0\nexpect remoteConfig.rating_location == 4\n"), 0);
}

}  // namespace
