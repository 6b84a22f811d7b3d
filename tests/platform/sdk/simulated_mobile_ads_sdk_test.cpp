/*
 * Runs the simulated mobile ads SDK inside an engine and follows app open and native ads from
 * request to report. The fixture hands the simulator to the engine's SdkServices and keeps a plain
 * reference to it. Nothing is delivered until a test runs frames or seconds, so each check falls
 * before or after a known frame. A load is served only once Initialize has completed, and an ad's
 * reports must be subscribed to before the frame that delivers them.
 */
#include "platform/sdk/simulated_mobile_ads_sdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/sdk/sdk_services.h"

using namespace platform;
using namespace platform::sdk;
using Lines = std::vector<std::string>;

namespace {

SimulatedMobileAdsSdk::Options QuickOptions() {
  SimulatedMobileAdsSdk::Options o;
  // At 60 frames a second 0.3 s is 18 frames, the count InitialiseCompletesAfterItsDelay expects.
  o.initSeconds = 0.3;
  o.appOpenLoadSeconds = 1.0;
  // A fill rate of 1 and a failure rate of 0 take chance out of loading; tests that need an error
  // move a rate to its other end.
  o.appOpenFillRate = 1.0;
  o.appOpenSeconds = 5;
  o.nativeLoadSeconds = 0.5;
  o.nativeFailureRate = 0;
  // Two entries are the fewest that show the list wrapping: the third of three loads gets icon_a
  // again.
  o.nativeContent = {{"icon_a", "A", "Body A", "Play A", "Maker A"}, {"icon_b", "B", "Body B", "Play B", "Maker B"}};
  return o;
}

// Started, as the consent step leaves it; it serves no ad before.
void Start(Engine& engine, SimulatedMobileAdsSdk& sim) {
  sim.Initialize({});
  // Runs 21 frames, three more than the 18 that the start takes.
  engine.RunSeconds(0.35);
  // A fatal assertion ends only this helper; the test that called it runs on and is marked as
  // failed.
  ASSERT_TRUE(sim.Started());
}

class SimulatedMobileAdsTest : public ::testing::Test {
 protected:
  // Gives ownership to the services and returns a reference for the test to drive. Pass started as
  // false to look at the time before the start, as no frame is run then.
  SimulatedMobileAdsSdk& Install(SimulatedMobileAdsSdk::Options options, bool started = true) {
    auto sim = std::make_unique<SimulatedMobileAdsSdk>(engine, options);
    // Taken before the move, which empties the pointer but leaves the object where it is.
    auto& ref = *sim;
    SdkServices::Of(engine).SetMobileAds(std::move(sim));
    if (started) Start(engine, ref);
    return ref;
  }
  // Returns null if the load fails. It runs the shared engine, so three calls in a row also move
  // 3.3 s past for ads loaded earlier.
  std::shared_ptr<AppOpenAd> LoadAd(SimulatedMobileAdsSdk& sim) {
    std::shared_ptr<AppOpenAd> loaded;
    // The callback writes to a local of this method, so it has to fire within the run below; 1.1 s
    // covers the 1.0 s load of QuickOptions, and a longer load time needs a longer run.
    sim.LoadAppOpenAd("unit", {}, [&](std::shared_ptr<AppOpenAd> ad, std::optional<AdError>) { loaded = ad; });
    engine.RunSeconds(1.1);
    return loaded;
  }
  // Writes every report as a line into one shared list, so the order between kinds of report can
  // be compared. Lines don't say which ad sent them.
  void Record(AppOpenAd& ad) {
    auto& r = ad.Reports();
    r.opened.Subscribe([this] { lines.push_back("opened"); });
    r.impression.Subscribe([this] { lines.push_back("impression"); });
    r.paid.Subscribe([this](const AdValue& v) {
      paid.push_back(v);
      lines.push_back("paid");
    });
    r.clicked.Subscribe([this] { lines.push_back("clicked"); });
    r.dismissed.Subscribe([this] { lines.push_back("dismissed"); });
    r.failedToShow.Subscribe([this](const AdError& e) { lines.push_back("failedToShow:" + std::to_string(e.code)); });
  }

  Engine engine;
  Lines lines;
  std::vector<AdValue> paid;
};

}  // namespace

TEST_F(SimulatedMobileAdsTest, InitialiseCompletesAfterItsDelay) {
  auto& sim = Install(QuickOptions(), /*started=*/false);
  int frames = 0;
  bool done = false;
  sim.Initialize([&](const MobileAdsInitStatus& status) {
    done = true;
    EXPECT_FALSE(status.adapters.empty());
  });
  // The limit of 100 frames makes a callback that never comes fail the count below instead of
  // hanging the test.
  while (!done && frames < 100) {
    engine.RunFrames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 18);  // 0.3 s
}

TEST_F(SimulatedMobileAdsTest, RequestsBeforeTheStartAreRefusedCountedAndLogged) {
  auto& sim = Install(QuickOptions(), /*started=*/false);
  std::optional<AdError> appOpenError;
  bool appOpenAd = false;
  sim.LoadAppOpenAd("unit", {}, [&](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> e) {
    appOpenAd = ad != nullptr;
    appOpenError = e;
  });
  auto loader = sim.CreateNativeAdLoader("native-unit");
  std::optional<AdError> nativeError;
  int nativeAds = 0;
  loader->GetReports().failedToLoad.Subscribe([&](const AdError& e) { nativeError = e; });
  loader->GetReports().nativeAdLoaded.Subscribe([&](const std::shared_ptr<NativeAd>&) { ++nativeAds; });
  loader->LoadAd({});
  // Counted inside the calls, one app open and one native request, while the errors themselves
  // arrive a frame later.
  EXPECT_EQ(sim.RequestsBeforeStart(), 2u);
  EXPECT_FALSE(appOpenError) << "the refusal comes later, never inside the call";
  engine.RunFrames(1);
  ASSERT_TRUE(appOpenError);
  EXPECT_EQ(appOpenError->code, AdError::kNotStarted);
  EXPECT_FALSE(appOpenAd);
  ASSERT_TRUE(nativeError);
  EXPECT_EQ(nativeError->code, AdError::kNotStarted);

  // An Initialize that has not completed yet is not a start either.
  sim.Initialize({});
  loader->LoadAd({});
  EXPECT_EQ(sim.RequestsBeforeStart(), 3u);
  engine.RunSeconds(0.35);
  EXPECT_TRUE(sim.Started());
  loader->LoadAd({});
  engine.RunSeconds(0.6);
  // The handler has listened since the first LoadAd, so a count of 1 also shows that the two
  // refused requests are not retried after the start.
  EXPECT_EQ(nativeAds, 1) << "served once started";
  EXPECT_EQ(sim.RequestsBeforeStart(), 3u);
}

TEST_F(SimulatedMobileAdsTest, AppOpenLoadCompletesOnceWithAnAdOrAnError) {
  struct Case {
    const char* name;
    double fill;
    std::string unit;
    bool ad;
    // The value -1 stands for no error; the check below maps an empty optional to it.
    int error;
  };
  for (const Case& c : {Case{"filled", 1.0, "unit", true, -1}, Case{"no fill", 0.0, "unit", false, AdError::kNoFill},
                        Case{"no ad unit", 1.0, "", false, AdError::kInvalidRequest}}) {
    SCOPED_TRACE(c.name);
    // Each case gets its own engine and simulator, because the fill rate is passed in at
    // construction.
    Engine local;
    auto options = QuickOptions();
    options.appOpenFillRate = c.fill;
    auto owned = std::make_unique<SimulatedMobileAdsSdk>(local, options);
    auto& sim = *owned;
    SdkServices::Of(local).SetMobileAds(std::move(owned));
    Start(local, sim);
    int calls = 0;
    std::shared_ptr<AppOpenAd> ad;
    std::optional<AdError> error;
    sim.LoadAppOpenAd(c.unit, {}, [&](std::shared_ptr<AppOpenAd> a, std::optional<AdError> e) {
      ++calls;
      ad = a;
      error = e;
    });
    // One frame short of the 60 that make 1.0 s. Errors are held back as long as a filled ad.
    local.RunFrames(59);
    EXPECT_EQ(calls, 0);
    // Goes 29 frames past the due one, so a second callback would be counted too.
    local.RunFrames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ad != nullptr, c.ad);
    EXPECT_EQ(error ? error->code : -1, c.error);
    if (ad) {
      auto info = ad->GetResponseInfo();
      ASSERT_TRUE(info.loadedAdapter);
      EXPECT_EQ(info.loadedAdapter->adSourceName, "sim_network");
      EXPECT_EQ(info.loadedAdapter->adSourceId, "sim-source-1");
    }
  }
}

TEST_F(SimulatedMobileAdsTest, ShownAppOpenAdReportsInOrderAndClosesItselfHeadless) {
  auto& sim = Install(QuickOptions());
  auto ad = LoadAd(sim);
  ASSERT_TRUE(ad);
  Record(*ad);
  ad->Show();
  // Show only starts the process; the first reports come with the next frame.
  EXPECT_TRUE(lines.empty());
  engine.RunFrames(1);
  EXPECT_EQ(lines, (Lines{"opened", "impression", "paid"}));
  ASSERT_EQ(paid.size(), 1u);
  // Micros are millionths of the currency unit, so 15000 is 0.015 USD.
  EXPECT_EQ(paid[0].valueMicros, 15000);
  EXPECT_EQ(paid[0].currencyCode, "USD");
  EXPECT_EQ(paid[0].precision, AdValue::Precision::Estimated);

  auto state = sim.FullScreenAd();
  ASSERT_TRUE(state);
  EXPECT_EQ(state->format, "app_open");
  EXPECT_FALSE(state->closeAvailable);
  EXPECT_TRUE(sim.PressAd());

  // The game drops its ad in the dismissed handler; the SDK kept it alive for the report.
  ad->Reports().dismissed.Subscribe([&] { ad.reset(); });
  // Just past the 5 s of appOpenSeconds. No PressClose is made, so the ad ends by itself.
  engine.RunSeconds(5.1);
  EXPECT_EQ(lines, (Lines{"opened", "impression", "paid", "clicked", "dismissed"}));
  EXPECT_EQ(ad, nullptr);
  EXPECT_FALSE(sim.FullScreenAd());
}

TEST_F(SimulatedMobileAdsTest, AnAdShowsOnceOneAtATimeAndNotAfterDestroy) {
  auto options = QuickOptions();
  // Without this the first ad would close by itself and PressClose below would have nothing to
  // close.
  options.autoClose = false;
  auto& sim = Install(options);
  auto first = LoadAd(sim);
  auto second = LoadAd(sim);
  auto third = LoadAd(sim);
  ASSERT_TRUE(first && second && third);
  std::vector<int> secondErrors;
  second->Reports().failedToShow.Subscribe([&](const AdError& e) { secondErrors.push_back(e.code); });
  first->Show();
  engine.RunFrames(1);
  // The first ad is still on screen, so this one is refused through its failedToShow report.
  second->Show();
  engine.RunFrames(1);
  EXPECT_EQ(secondErrors, (std::vector<int>{AdError::kAnotherAdShowing}));

  // Longer than the 5 s of appOpenSeconds, after which the close press is accepted.
  engine.RunSeconds(6);
  EXPECT_TRUE(sim.PressClose());
  engine.RunFrames(1);
  // Subscribed only after the first showing has ended, so the list holds nothing but the answer to
  // the second Show.
  Record(*first);
  Record(*third);
  first->Show();
  third->Destroy();
  third->Show();
  engine.RunFrames(1);
  EXPECT_EQ(lines, (Lines{"failedToShow:" + std::to_string(AdError::kAlreadyShown)}))
      << "a destroyed ad sends nothing, not even its refusal";
}

TEST_F(SimulatedMobileAdsTest, AnAdThatOutlivesItsSdkDoesNothing) {
  // Declared outside the block so that it is still held when the engine and its simulator are
  // destroyed.
  std::shared_ptr<AppOpenAd> ad;
  {
    Engine local;
    auto owned = std::make_unique<SimulatedMobileAdsSdk>(local, QuickOptions());
    auto& sim = *owned;
    SdkServices::Of(local).SetMobileAds(std::move(owned));
    Start(local, sim);
    sim.LoadAppOpenAd("unit", {}, [&](std::shared_ptr<AppOpenAd> a, std::optional<AdError>) { ad = a; });
    local.RunSeconds(1.1);
  }
  ASSERT_TRUE(ad);
  ad->Show();  // logs and returns
  // Getting here is the check: Show returned although its simulator no longer exists.
  SUCCEED();
}

TEST_F(SimulatedMobileAdsTest, NativeAdsComeFromTheContentListEvenWhenTheLoaderIsDropped) {
  auto& sim = Install(QuickOptions());
  std::vector<std::shared_ptr<NativeAd>> ads;
  for (int i = 0; i < 3; ++i) {
    // This pointer goes out of scope at the end of each pass, while its request still has half a
    // second to run.
    auto loader = sim.CreateNativeAdLoader("native-" + std::to_string(i));
    loader->GetReports().nativeAdLoaded.Subscribe([&](const std::shared_ptr<NativeAd>& ad) { ads.push_back(ad); });
    loader->LoadAd({});
  }  // the game keeps no loader
  // One frame short of the 30 that make 0.5 s.
  engine.RunFrames(29);
  EXPECT_TRUE(ads.empty());
  engine.RunFrames(1);  // 0.5 s
  ASSERT_EQ(ads.size(), 3u);
  EXPECT_EQ(ads[0]->GetIconTexture().name, "icon_a");
  EXPECT_EQ(ads[0]->GetBodyText(), "Body A");
  EXPECT_EQ(ads[0]->GetCallToActionText(), "Play A");
  EXPECT_EQ(ads[1]->GetIconTexture().name, "icon_b");
  EXPECT_EQ(ads[2]->GetIconTexture().name, "icon_a") << "the list repeats";
  EXPECT_EQ(ads[0]->GetAdChoicesLogoTexture().name, "ad_choices");
  ASSERT_TRUE(ads[1]->GetResponseInfo().loadedAdapter);
}

TEST_F(SimulatedMobileAdsTest, NativeFailuresFollowTheFailureRate) {
  auto options = QuickOptions();
  options.nativeFailureRate = 1.0;
  auto& sim = Install(options);
  auto loader = sim.CreateNativeAdLoader("native");
  int loaded = 0;
  std::vector<int> errors;
  loader->GetReports().nativeAdLoaded.Subscribe([&](const std::shared_ptr<NativeAd>&) { ++loaded; });
  loader->GetReports().failedToLoad.Subscribe([&](const AdError& e) { errors.push_back(e.code); });
  loader->LoadAd({});
  // Sent while the first request is still out; each request gets its own error, so two are
  // expected.
  loader->LoadAd({});
  engine.RunSeconds(1);
  EXPECT_EQ(loaded, 0);
  EXPECT_EQ(errors, (std::vector<int>{AdError::kNoFill, AdError::kNoFill}));
}

TEST_F(SimulatedMobileAdsTest, AssetRegistrationAcceptsOrRefusesAndThePaidReportComesOnce) {
  auto& sim = Install(QuickOptions());
  std::shared_ptr<NativeAd> ad;
  auto loader = sim.CreateNativeAdLoader("native");
  loader->GetReports().nativeAdLoaded.Subscribe([&](const std::shared_ptr<NativeAd>& a) { ad = a; });
  loader->LoadAd({});
  engine.RunSeconds(1);
  ASSERT_TRUE(ad);
  std::vector<int64_t> paidMicros;
  // Subscribed before any asset is registered, since the report follows registration by a frame.
  ad->GetReports().paid.Subscribe([&](const AdValue& v) { paidMicros.push_back(v.valueMicros); });

  auto* icon = GameObject::Create("Icon");
  auto* choices = GameObject::Create("AdChoices");
  auto* body = GameObject::Create("Body");
  auto* gone = GameObject::Create("Gone");
  // The handle is made while the object lives, so after the next line it refers to a destroyed
  // object, a different case from null.
  Handle<GameObject> goneHandle(gone);
  GameObject::DestroyImmediate(gone);

  EXPECT_FALSE(ad->RegisterIconImageGameObject(nullptr));
  EXPECT_FALSE(ad->RegisterIconImageGameObject(goneHandle));
  EXPECT_TRUE(ad->RegisterIconImageGameObject(icon));
  EXPECT_FALSE(ad->RegisterAdChoicesLogoGameObject(icon)) << "one object, one asset";
  EXPECT_TRUE(ad->RegisterAdChoicesLogoGameObject(choices));
  EXPECT_TRUE(ad->RegisterAdvertiserTextGameObject(body));
  // Three assets are registered by now, yet nothing is reported inside the calls. The next frame
  // brings a single report of 2000 micros, not one for each asset.
  EXPECT_TRUE(paidMicros.empty());
  engine.RunFrames(1);
  EXPECT_EQ(paidMicros, (std::vector<int64_t>{2000}));
  // A further second shows that the report is not repeated.
  engine.RunSeconds(1);
  EXPECT_EQ(paidMicros.size(), 1u);

  ad->Destroy();
  EXPECT_FALSE(ad->RegisterCallToActionGameObject(body));
}
