// The fakes are what the game's ad, analytics and notification tests stand
// on: their records must be complete and in order, and a report a test
// delivers must reach the game's handlers.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/sdk/fake_analytics.h"
#include "platform/sdk/fake_attribution.h"
#include "platform/sdk/fake_consent_service.h"
#include "platform/sdk/fake_local_notifications.h"
#include "platform/sdk/fake_mediation_sdk.h"
#include "platform/sdk/fake_mobile_ads_sdk.h"
#include "platform/sdk/fake_remote_config.h"
#include "platform/sdk/fake_social_sdk.h"

using namespace platform;
using namespace platform::sdk;
using nlohmann::json;
using Names = std::vector<std::string>;

// Init is called through both overloads, so the record has to tell them apart by their arguments:
// the plain call holds just the key, the other adds a nested array of unit names. Each call takes
// the index of its turn, counted from 0, which makes all[4] the first Init and all[6] the second.
TEST(FakeMediationSdkTest, RecordsTheStartUpInOrderWithItsArguments) {
  FakeMediationSdk fake;
  fake.SetConsent(true);
  fake.SetMetaData("do_not_sell", "false");
  fake.SetMetaData("is_child_directed", "false");
  fake.ValidateIntegration();
  fake.Init("app-key");
  fake.SetBannerAdaptive(BannerSize::Standard, true);
  fake.Init("app-key", {MediationAdUnit::Banner});
  fake.LoadBanner(BannerSize::Standard, BannerPosition::Bottom);
  fake.ShowRewardedVideo("");
  EXPECT_EQ(fake.Calls().Names(), (Names{"SetConsent", "SetMetaData", "SetMetaData", "ValidateIntegration", "Init",
                                         "SetBannerAdaptive", "Init", "LoadBanner", "ShowRewardedVideo"}));
  const auto& all = fake.Calls().All();
  EXPECT_EQ(all[0].args, json::array({true}));
  EXPECT_EQ(all[1].args, json::array({"do_not_sell", "false"}));
  EXPECT_EQ(all[4].args, json::array({"app-key"}));
  EXPECT_EQ(all[6].args, json::parse(R"(["app-key", ["banner"]])"));
  // Enum arguments are recorded as lower-case text, so expectations can be written as JSON
  // literals. Last finds the newest call of that name.
  EXPECT_EQ(fake.Calls().Last("LoadBanner")->args, json::array({"standard", "bottom"}));
  // An empty placement still counts as an argument: the record is a list holding one empty string,
  // not an empty list.
  EXPECT_EQ(fake.Calls().Last("ShowRewardedVideo")->args, json::array({""}));
  EXPECT_EQ(fake.Calls().Count("SetMetaData"), 2u);
  // For a name that was not called, Last gives an empty result. Dereference it, as the lines above
  // do, only where the call is known to have happened.
  EXPECT_FALSE(fake.Calls().Last("HideBanner"));
}

TEST(FakeMediationSdkTest, ATestDeliversAnyReportToEverySubscriberAndSetsTheAnswers) {
  FakeMediationSdk fake;
  EXPECT_FALSE(fake.IsInterstitialReady());
  // The two setters decide directly what the readiness queries answer. No load call is needed
  // first.
  fake.SetInterstitialReady(true);
  fake.SetRewardedVideoAvailable(true);
  EXPECT_TRUE(fake.IsInterstitialReady());
  EXPECT_TRUE(fake.IsRewardedVideoAvailable());

  int closed = 0;
  std::vector<std::string> rewarded;
  // The same report gets two separate handlers, so the single Emit below must raise closed from 0
  // to 2.
  fake.Reports().interstitial.closed.Subscribe([&](const MediationAdInfo&) { ++closed; });
  fake.Reports().interstitial.closed.Subscribe([&](const MediationAdInfo&) { ++closed; });
  fake.Reports().rewarded.rewarded.Subscribe([&](const MediationPlacement& p, const MediationAdInfo& info) {
    rewarded.push_back(p.name + "@" + info.adNetwork);
  });
  MediationAdInfo info;
  info.adNetwork = "net";
  fake.Reports().interstitial.closed.Emit(info);
  // The braces build the placement in place, with its name first. The handler joins that name and
  // the network into "cup@net".
  fake.Reports().rewarded.rewarded.Emit({"cup", "coins", 1}, info);
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(rewarded, (Names{"cup@net"}));
}

// Requests only park their callbacks, and nothing runs until the matching Complete call. Waiting
// app-open loads are answered oldest first, one per completion, and a Complete call returns false
// once none is left.
TEST(FakeMobileAdsSdkTest, CompletionsAndAdReportsComeWhenTheTestSays) {
  Engine engine;
  FakeMobileAdsSdk fake;
  bool initialised = false;
  fake.Initialize([&](const MobileAdsInitStatus&) { initialised = true; });
  std::shared_ptr<AppOpenAd> loaded;
  std::optional<AdError> error;
  fake.LoadAppOpenAd("unit-1", {}, [&](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> e) {
    loaded = ad;
    error = e;
  });
  // This second callback writes the error but not the ad, so loaded still holds the first ad after
  // the second load is answered with nullptr.
  fake.LoadAppOpenAd("unit-1", {}, [&](std::shared_ptr<AppOpenAd>, std::optional<AdError> e) { error = e; });
  EXPECT_FALSE(initialised);
  EXPECT_EQ(fake.PendingAppOpenLoads(), 2u);
  EXPECT_TRUE(fake.CompleteInitialize());
  EXPECT_TRUE(initialised);

  auto ad = fake.MakeAppOpenAd();
  // Answers the older of the two waiting loads, so the first callback stores the ad in loaded and
  // clears error.
  EXPECT_TRUE(fake.CompleteAppOpenLoad(ad, std::nullopt));
  EXPECT_EQ(loaded, ad);
  EXPECT_TRUE(fake.CompleteAppOpenLoad(nullptr, AdError{AdError::kNoFill, "none", "test"}));
  EXPECT_EQ(error->code, AdError::kNoFill);
  // Two loads were asked for and both have been answered, so there is no callback left to run.
  EXPECT_FALSE(fake.CompleteAppOpenLoad(nullptr, std::nullopt));

  int dismissed = 0;
  // loaded and ad point to the same object, so a handler subscribed through one sees what is
  // emitted through the other. The final count of 1 also shows that neither Show nor Destroy
  // raises dismissed by itself; only the explicit Emit does.
  loaded->Reports().dismissed.Subscribe([&] { ++dismissed; });
  loaded->Show();
  ad->Reports().dismissed.Emit();
  loaded->Destroy();
  EXPECT_EQ(dismissed, 1);
  EXPECT_TRUE(ad->IsDestroyed());

  auto loader = fake.CreateNativeAdLoader("native-1");
  std::shared_ptr<NativeAd> native;
  // The handler has to be subscribed before the Emit below, since a report reaches those who are
  // subscribed when it is emitted. LoadAd alone delivers nothing.
  loader->GetReports().nativeAdLoaded.Subscribe([&](const std::shared_ptr<NativeAd>& a) { native = a; });
  loader->LoadAd({});
  auto fakeAd = fake.MakeNativeAd();
  fakeAd->body = "Fresh drinks";
  // Makes the method of this name answer false on this ad. The refused call still enters the
  // record, as the list of names below shows.
  fakeAd->Refuse("RegisterAdChoicesLogoGameObject");
  // back() is the loader created last, here the same one as loader, so a test can reach a loader
  // that was created inside game code.
  fake.Loaders().back()->GetReports().nativeAdLoaded.Emit(fakeAd);
  ASSERT_EQ(native, fakeAd);
  EXPECT_EQ(native->GetBodyText(), "Fresh drinks");
  auto* icon = GameObject::Create("IconImage");
  EXPECT_TRUE(native->RegisterIconImageGameObject(icon));
  EXPECT_FALSE(native->RegisterAdChoicesLogoGameObject(icon));

  // Calls made on ads and loaders land in the one record of the SDK, prefixed with their type, so
  // their order can be compared across objects. What the test does to steer the fake, such as
  // Make, Complete and Refuse, leaves no entry.
  EXPECT_EQ(fake.Calls().Names(),
            (Names{"Initialize", "LoadAppOpenAd", "LoadAppOpenAd", "AppOpenAd.Show", "AppOpenAd.Destroy",
                   "CreateNativeAdLoader", "NativeAdLoader.LoadAd", "NativeAd.RegisterIconImageGameObject",
                   "NativeAd.RegisterAdChoicesLogoGameObject"}));
  // A game object is recorded by its name, not its address.
  EXPECT_EQ(fake.Calls().Last("NativeAd.RegisterIconImageGameObject")->args, json::array({"IconImage"}));
  EXPECT_EQ(fake.Calls().Last("LoadAppOpenAd")->args, json::array({"unit-1"}));
}

TEST(FakeConsentServiceTest, RecordsTheRequestAndCompletesInOrder) {
  FakeConsentService fake;
  ConsentRequestParameters request;
  request.debug.geography = ConsentRequestParameters::DebugGeography::Eea;
  std::vector<std::string> seen;
  // The two requests wait in separate places, each with a Complete call of its own. The handlers
  // write different words for success and failure, so seen shows both the order and the outcome.
  fake.RequestConsentInfoUpdate(request,
                                [&](std::optional<FormError> e) { seen.push_back(e ? "update:error" : "update"); });
  fake.LoadAndShowConsentFormIfRequired([&](std::optional<FormError> e) { seen.push_back(e ? e->message : "form"); });
  EXPECT_EQ(fake.Calls().Last("RequestConsentInfoUpdate")->args, json::parse(R"([false, "eea", []])"));
  EXPECT_TRUE(fake.CompleteInfoUpdate(std::nullopt));
  EXPECT_TRUE(fake.CompleteForm(FormError{FormError::kInternal, "broken"}));
  // The form callback was used up by the completion above, so a second one finds nothing to call
  // and returns false.
  EXPECT_FALSE(fake.CompleteForm(std::nullopt));
  EXPECT_EQ(seen, (Names{"update", "broken"}));
  fake.SetCanRequestAds(false);
  fake.SetConsentStatus(ConsentStatus::Required);
  EXPECT_FALSE(fake.CanRequestAds());
  EXPECT_EQ(fake.GetConsentStatus(), ConsentStatus::Required);
}

TEST(FakeAnalyticsTest, RecordsTypedParametersAndCompletesChecksOnAWorker) {
  FakeAnalytics fake;
  // The three calls cover a name alone, a filled list and an empty list. The first is recorded
  // with one element and the last with two, so leaving out the parameters stays distinct from
  // passing none.
  fake.LogEvent("win_level_001");
  fake.LogEvent("ad_impression", {{"ad_platform", "sim"}, {"value", 0.5}, {"count", 2}});
  fake.LogEvent("empty", {});
  const auto events = fake.Calls().Find("LogEvent");
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].args, json::array({"win_level_001"})) << "by name alone";
  EXPECT_EQ(events[1].args,
            json::parse(R"(["ad_impression", [["ad_platform", "sim"], ["value", 0.5], ["count", 2]]])"));
  // JSON equality treats 2 and 2.0 as equal, so the comparison above can't prove that the number
  // types survived. The indexes lead to the parameter list, then the parameter, then its value.
  EXPECT_TRUE(events[1].args[1][1][1].is_number_float());
  EXPECT_TRUE(events[1].args[1][2][1].is_number_integer());
  EXPECT_EQ(events[2].args, json::parse(R"(["empty", []])")) << "with an empty list";

  // These are atomic because the handler writes them from another thread while the test owns them.
  std::atomic<int> status{-1};
  std::atomic<bool> onWorker{false};
  const auto main = std::this_thread::get_id();
  fake.CheckAndFixDependenciesAsync([&](DependencyStatus s) {
    onWorker = std::this_thread::get_id() != main;
    status = static_cast<int>(s);
  });
  EXPECT_EQ(fake.PendingDependencyChecks(), 1u);
  // The results are read straight after this returns, so the call may not return before the
  // handler has finished on its worker thread.
  EXPECT_TRUE(fake.CompleteDependencyCheckOnWorker(DependencyStatus::Available));
  EXPECT_EQ(status.load(), static_cast<int>(DependencyStatus::Available));
  EXPECT_TRUE(onWorker.load());
  EXPECT_FALSE(fake.CompleteDependencyCheck(DependencyStatus::Available));
}

TEST(FakeRemoteConfigTest, RecordsDefaultsInOrderAndServesWhatTheTestPublishes) {
  FakeRemoteConfig fake;
  // Defaults are recorded as a list of pairs instead of a JSON object, which keeps their order
  // visible. They can be read at once, with Default as their source.
  fake.SetDefaultsAsync({{"ads_interval", 25}, {"resume_ads", 0}}, {});
  EXPECT_EQ(fake.Calls().Last("SetDefaultsAsync")->args, json::parse(R"([[["ads_interval", 25], ["resume_ads", 0]]])"));
  EXPECT_EQ(fake.GetValue("ads_interval").LongValue(), 25);
  EXPECT_EQ(fake.GetValue("ads_interval").Source(), RemoteValueSource::Default);

  std::optional<FetchTaskState> state;
  FetchInfo seenInfo;
  fake.FetchAsync(0, [&](FetchTaskState s) {
    state = s;
    // Info is read inside the callback on purpose: reading it after CompleteFetch could not show
    // whether it was updated before or after the callback ran.
    seenInfo = fake.Info();
  });
  EXPECT_EQ(fake.Calls().Last("FetchAsync")->args, json::array({0}));
  FetchInfo info;
  info.lastFetchStatus = FetchInfo::Status::Success;
  // The published value is text, as from a server. After the fetch it takes the place of the
  // default 25, and the source changes to Remote.
  fake.SetRemoteValue("ads_interval", "30.9");
  EXPECT_TRUE(fake.CompleteFetch(FetchTaskState::Completed, info));
  EXPECT_EQ(state, FetchTaskState::Completed);
  EXPECT_EQ(seenInfo.lastFetchStatus, FetchInfo::Status::Success) << "the info is in place when the callback runs";
  EXPECT_DOUBLE_EQ(fake.GetValue("ads_interval").DoubleValue(), 30.9);
  EXPECT_EQ(fake.GetValue("ads_interval").Source(), RemoteValueSource::Remote);
}

TEST(FakeAttributionTest, KeepsParameterOrder) {
  FakeAttribution fake;
  // "b" comes before "a" so that a container sorting by key would fail the comparison.
  fake.SendEvent("af_inters_api_called", {{"b", "2"}, {"a", "1"}});
  fake.LogAdRevenue({"net", MediationNetworkId::MobileAdsSdk, "USD", 0.015}, {{"ad_platform", "sim"}});
  EXPECT_EQ(fake.Calls().Last("SendEvent")->args, json::parse(R"(["af_inters_api_called", [["b", "2"], ["a", "1"]]])"));
  EXPECT_EQ(fake.Calls().Last("LogAdRevenue")->args,
            json::parse(R"(["net", "mobile_ads_sdk", "USD", 0.015, [["ad_platform", "sim"]]])"));
}

TEST(FakeLocalNotificationsTest, KeepsTheScheduleAndTheLaunchIntent) {
  FakeLocalNotifications fake;
  LocalNotification n;
  n.title = "Good Morning!";
  n.fireTime = {2026, 1, 2, 8, 0, 0};
  // Ids count up from 1 for each accepted send, even when the same notification is sent twice.
  // Cancelling id 1 below therefore leaves exactly the second one.
  EXPECT_EQ(fake.SendNotification(n, "c"), 1);
  EXPECT_EQ(fake.SendNotification(n, "c"), 2);
  fake.CancelScheduledNotification(1);
  EXPECT_EQ(fake.Schedule().scheduled.size(), 1u);
  EXPECT_EQ(fake.Calls().Find("SendNotification")[0].args[2], "2026-01-02T08:00:00");
  fake.RefuseSends(true);
  // A refused send returns -1 in place of an id.
  EXPECT_EQ(fake.SendNotification(n, "c"), -1);
  EXPECT_FALSE(fake.GetLastNotificationIntent());
  fake.SetLastNotificationIntent(NotificationIntent{7, "c", n});
  EXPECT_EQ(fake.GetLastNotificationIntent()->id, 7);

  FakeSocialSdk social;
  social.Init("app");
  EXPECT_TRUE(social.IsInitialized());
  EXPECT_EQ(social.Calls().Names(), (Names{"Init"}));
}
