/*
 * Checks how an engine's SDK services are filled, configured and driven. A slot takes the backend
 * a test puts in, or else a simulated one shaped by the settings, and running engine frames
 * delivers the simulated reports. Full-screen ads are followed from showing to closing, both
 * headless, where they close by themselves, and windowed, where they wait for a press. The last
 * test covers the step from raw settings to options.
 */
#include "platform/sdk/sdk_services.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/sdk/fake_mediation_sdk.h"
#include "platform/sdk/sdk_setting_keys.h"
#include "platform/sdk/sdk_settings.h"
#include "platform/sdk/simulated_mediation_sdk.h"
#include "platform/sdk/simulated_mobile_ads_sdk.h"
#include "platform/settings/settings.h"

using namespace platform;
using namespace platform::sdk;

TEST(SdkServicesTest, EmptySlotsGetSimulatedBackendsAndFakesGoFirst) {
  Engine engine;
  auto& services = SdkServices::Of(engine);
  // One set of services belongs to an engine, so repeated lookups give the same object.
  EXPECT_EQ(&services, &SdkServices::Of(engine));
  auto fake = std::make_unique<FakeMediationSdk>();
  // The pointer is taken before the move, since fake is empty afterwards; the services own the
  // object from then on.
  auto* fakeRaw = fake.get();
  services.SetMediation(std::move(fake));
  EXPECT_EQ(&services.Mediation(), fakeRaw);
  // Nothing was installed in this slot, so asking for it yields a simulated backend.
  EXPECT_NE(dynamic_cast<SimulatedMobileAdsSdk*>(&services.MobileAds()), nullptr);
  services.InstallSimulated();  // fills the rest, keeps the fake
  EXPECT_EQ(&services.Mediation(), fakeRaw);
  EXPECT_TRUE(services.Attribution().IsStarted());
  EXPECT_TRUE(services.Social().IsInitialized());
  EXPECT_FALSE(services.FullScreenAd()) << "a fake draws nothing";
  EXPECT_FALSE(services.PressAdClose());
}

TEST(SdkServicesTest, SettingsShapeTheSimulatedBackendsAndTheFrameDeliversTheirReports) {
  Engine engine;
  auto& services = SdkServices::Of(engine);
  auto& settings = Settings::Of(engine);
  // Set before the mediation service is first asked for, so the backend has them from the start. A
  // fill rate of 1 takes chance out of the load.
  settings.Set("sdk.mediation.interstitial.loadSeconds", 0.5);
  settings.Set("sdk.mediation.interstitial.fillRate", 1.0);
  settings.Set("sdk.mediation.initSeconds", 0);
  auto& mediation = services.Mediation();
  ASSERT_NE(dynamic_cast<SimulatedMediationSdk*>(&mediation), nullptr);
  int readyFrame = -1;
  mediation.Reports().interstitial.ready.Subscribe(
      [&](const MediationAdInfo&) { readyFrame = static_cast<int>(engine.GetTime().FrameCount()); });
  mediation.Init(settings.GetString(setting_keys::kMediationAppKey));
  mediation.LoadInterstitial();
  engine.RunFrames(40);
  // With no time spent on initialising, the 0.5 s load is due after 0.5 * 60 = 30 frames, well
  // inside the 40 that were run.
  EXPECT_EQ(readyFrame, 30);

  mediation.ShowInterstitial("");
  // One frame lets the show request take effect before the ad is looked up.
  engine.RunFrames(1);
  auto ad = services.FullScreenAd();
  ASSERT_TRUE(ad);
  EXPECT_EQ(ad->format, "interstitial");
  // Pressing the ad itself works during the countdown, while closing does not.
  EXPECT_TRUE(services.PressAd());
  EXPECT_FALSE(services.PressAdClose()) << "the countdown is still running";
  const auto dump = services.PresentationJson();
  EXPECT_EQ(dump["fullScreenAd"]["format"], "interstitial");
  EXPECT_EQ(dump["fullScreenAd"]["closeAvailable"], false);
  EXPECT_TRUE(dump["consentForm"].is_null());
  engine.RunSeconds(6);  // headless by default: it closed itself
  EXPECT_FALSE(services.FullScreenAd());
  EXPECT_TRUE(services.PresentationJson()["fullScreenAd"].is_null());
}

TEST(SdkServicesTest, AWindowedGameWaitsForThePlayer) {
  Engine engine;
  auto& services = SdkServices::Of(engine);
  // Set before the backend is first asked for, like the fill rate below, so that the ad is shown
  // in windowed mode.
  services.SetHeadless(false);
  Settings::Of(engine).Set("sdk.mediation.interstitial.fillRate", 1.0);
  auto& mediation = services.Mediation();
  mediation.Init("key");
  mediation.LoadInterstitial();
  engine.RunSeconds(3);
  mediation.ShowInterstitial("");
  // Far longer than the 6 s within which the headless ad above closed itself, so an ad still
  // showing here is really waiting for the player.
  engine.RunSeconds(30);
  ASSERT_TRUE(services.FullScreenAd());
  EXPECT_TRUE(services.PressAdClose());
  // No frame runs between the press and this check, so closing must take effect at once.
  EXPECT_FALSE(services.FullScreenAd());
}

TEST(SdkSettingsTest, TheDefaultsAreTheSimulatedBackendsOwnAndBadValuesAreTamed) {
  Engine engine;
  auto& settings = Settings::Of(engine);
  RegisterSdkDefaults(settings);
  // Checks lengths instead of the texts, so that a missing or cut-off default is noticed without
  // repeating its value here.
  EXPECT_EQ(settings.GetString(setting_keys::kMediationAppKey).size(), 9u);
  EXPECT_EQ(settings.GetString(setting_keys::kAppOpenAdUnit).size(), 38u);
  EXPECT_EQ(settings.GetString(setting_keys::kTestAppOpenAdUnit).size(), 38u);
  EXPECT_EQ(settings.GetValue(setting_keys::kNativeAdUnits).size(), 3u);
  // The second argument says whether the game is headless, and it decides whether ads close and
  // consent forms are answered without a player.
  const auto mobile = MobileAdsOptionsFrom(settings, true);
  EXPECT_EQ(mobile.nativeContent.size(), 3u);
  EXPECT_TRUE(mobile.autoClose);
  EXPECT_FALSE(ConsentOptionsFrom(settings, false).autoAnswer);

  // Fill rates are clamped to the range 0 to 1, so 2.5 becomes 1 and -1 becomes 0. A negative load
  // time becomes 0.
  settings.Set("sdk.mediation.interstitial.fillRate", 2.5);
  settings.Set("sdk.mediation.rewardedVideo.fillRate", -1);
  settings.Set("sdk.mediation.interstitial.loadSeconds", -3);
  settings.Set("sdk.mediation.banner.loadSeconds", "soon");  // wrong type: the default
  // Only the first entry has an icon, a body and a call to action. The incomplete one and the bare
  // number are dropped, which leaves one.
  settings.Set("sdk.mobileAds.native.content",
               nlohmann::json::parse(R"([{"icon": "i", "body": "b", "callToAction": "c"}, {"icon": "only"}, 5])"));
  const auto mediation = MediationOptionsFrom(settings, false);
  EXPECT_EQ(mediation.interstitialFillRate, 1.0);
  EXPECT_EQ(mediation.rewardedFillRate, 0.0);
  EXPECT_EQ(mediation.interstitialLoadSeconds, 0.0);
  EXPECT_EQ(mediation.bannerLoadSeconds, 1.0);
  EXPECT_FALSE(mediation.autoClose);
  const auto tamed = MobileAdsOptionsFrom(settings, true);
  ASSERT_EQ(tamed.nativeContent.size(), 1u);
  EXPECT_EQ(tamed.nativeContent[0].icon, "i");
}
