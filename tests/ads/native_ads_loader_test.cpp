// NativeAdsLoader: reports go to the first slot of their id, drawing waits
// for the next frame, refused registrations do not stop the tile, every
// paid impression is reported with its six parameters, and a failing
// network is asked again at once but never twice in one frame per slot.
#include "ads/native_ads_loader.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "native_ads_fixture.h"
#include "platform/core/engine.h"
#include "platform/sdk/mobile_ads_sdk.h"
#include "platform/sdk/simulated_mobile_ads_sdk.h"

namespace native_testing {
namespace {

using nlohmann::json;
using platform::GameObject;
using platform::sdk::AdError;
using platform::sdk::AdValue;

const AdError kNoFill{AdError::kNoFill, "no fill", "test"};

// Adds ways to build a NativeAdsLoader and to read its slots. The tests read through the loader,
// because the flags and the ad are set on the loader's own slots and not on the InfoNative a test
// passed in.
class NativeAdsLoaderTest : public NativeAdsTest {
 protected:
  // The scope is still open while the slots are handed over, so the component has them by the time
  // it wakes. Without that it would have no tiles to hide at creation.
  NativeAdsLoader* MakeLoader(std::vector<InfoNative> slots) {
    platform::Engine::ConstructionScope scope(engine);
    auto* loader = GameObject::Create("Loader")->AddComponent<NativeAdsLoader>();
    loader->InfoNatives(std::move(slots));
    return loader;
  }
  // Returns a reference into the loader, so a slot fetched once shows later changes to its flags.
  const InfoNative& SlotOf(const NativeAdsLoader& loader, size_t i) const { return loader.InfoNatives()[i]; }
  static std::string Body(const InfoNative& slot) { return slot.InfoNativeItem.BodyText->Text(); }
  static bool Shown(const InfoNative& slot) { return slot.InfoNativeItem.ObjNativeAds->ActiveSelf(); }
};

// Two slots share "unit-a", which shows that a report is matched by ad-unit id and not by the
// loader object it came through.
TEST_F(NativeAdsLoaderTest, ReportsGoToTheFirstSlotOfTheirIdAndStrayIdsAreIgnored) {
  NativeAdsLoader* loader = MakeLoader({Slot("unit-a", "FirstA"), Slot("unit-a", "SecondA"), Slot("unit-b", "OnlyB")});
  engine.RunFrames(1);
  const auto loadersA = LoadersFor("unit-a");
  ASSERT_EQ(loadersA.size(), 2u) << "every slot asks for its ad when the loader starts";
  ASSERT_EQ(LoadersFor("unit-b").size(), 1u);

  // The second slot's own load answers, and still fills the first slot.
  auto viaSecond = MakeAd("via second");
  // No frame has run since this report, so the ad is stored but not yet drawn.
  loadersA[1]->GetReports().nativeAdLoaded.Emit(viaSecond);
  EXPECT_EQ(SlotOf(*loader, 0).NativeAd, viaSecond);
  auto viaFirst = MakeAd("via first");
  // Replaces the stored ad before the next frame. The body text therefore goes straight to "via
  // first" and "via second" is never seen on the tile.
  loadersA[0]->GetReports().nativeAdLoaded.Emit(viaFirst);
  LoadersFor("unit-b")[0]->GetReports().nativeAdLoaded.Emit(MakeAd("b"));
  // Goes straight to the handler, since no slot has this id and so no loader exists that could
  // emit the report.
  loader->HandleNativeAdLoaded(MakeAd("stray"), "unit-nobody");
  engine.RunFrames(3);

  EXPECT_EQ(SlotOf(*loader, 0).NativeAd, viaFirst);
  EXPECT_EQ(Body(SlotOf(*loader, 0)), "via first");
  EXPECT_EQ(Body(SlotOf(*loader, 2)), "b");
  const InfoNative& second = SlotOf(*loader, 1);
  EXPECT_FALSE(second.NativeAdLoaded);
  EXPECT_EQ(second.NativeAd, nullptr);
  EXPECT_FALSE(Shown(second));
  EXPECT_EQ(Body(second), "");
  // One slot that stays empty is enough to keep this flag down, even though the other two are
  // drawn.
  EXPECT_FALSE(loader->isLoadedAll) << "the second slot of an id is never filled";
}

// Follows a slot through three states: SDK not started, start asked for but not complete, and
// started.
TEST_F(NativeAdsLoaderTest, NothingIsAskedForBeforeTheMobileAdsSdkHasStarted) {
  ads->SetStarted(false);  // the consent step has not let the SDK start yet
  NativeAdsLoader* loader = MakeLoader({Slot("unit-a"), Slot("unit-b")});
  // Many frames, to show that waiting neither runs out nor lets a request slip through.
  engine.RunFrames(30);
  EXPECT_EQ(ads->Calls().Count("CreateNativeAdLoader"), 0u);
  EXPECT_EQ(ads->RequestsBeforeStart(), 0u);
  // One for each slot that still owes its first request.
  EXPECT_EQ(loader->WaitingForStart(), 2u);

  // The consent step starts the SDK: every slot asks on the next frame, once.
  ads->Initialize({});
  // Initialize has been called but its completion is still held back by the fake, so these frames
  // must not bring a request.
  engine.RunFrames(3);
  EXPECT_EQ(ads->Calls().Count("NativeAdLoader.LoadAd"), 0u) << "started means Initialize has completed";
  // Lets the pending start complete; from here on Started() is what releases the waiting slots.
  ASSERT_TRUE(ads->CompleteInitialize());
  engine.RunFrames(1);
  EXPECT_EQ(LoadersFor("unit-a").size(), 1u);
  EXPECT_EQ(LoadersFor("unit-b").size(), 1u);
  EXPECT_EQ(loader->WaitingForStart(), 0u);
  engine.RunFrames(5);
  // Two slots, one load each. The five extra frames would show a slot that kept asking after its
  // request had gone out.
  EXPECT_EQ(ads->Calls().Count("NativeAdLoader.LoadAd"), 2u);
  EXPECT_EQ(ads->RequestsBeforeStart(), 0u);
}

// Separates the two halves of a load: the report stores the ad and raises flags, and the next
// frame fills the views, registers them and shows the tile.
TEST_F(NativeAdsLoaderTest, ALoadedAdIsDrawnAndRegisteredOnTheNextFrameOnly) {
  // MakeAd names this sprite as the icon, so it must be registered before the ad is drawn for the
  // lookup to give a texture.
  ASSERT_TRUE(sprites->Register("native_icon_lemon", platform::Image::Blank(4, 4, 4, 200)));
  NativeAdsLoader* loader = MakeLoader({Slot("unit-a", "Tile")});
  EXPECT_FALSE(Shown(SlotOf(*loader, 0))) << "tiles are hidden when the loader is created";
  engine.RunFrames(1);

  auto ad = MakeAd("Fresh");
  // Two by one pixels at four bytes each make the eight values. The width of 2 checked below could
  // not come from the sprite registered above, which is 4 wide.
  ad->adChoices = {"", 2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};  // pixels sent with the ad
  // Drops the calls made while loading, so that the log holds just what the report and the drawing
  // cause.
  ads->Calls().Clear();
  LoadersFor("unit-a")[0]->GetReports().nativeAdLoaded.Emit(ad);
  const InfoNative& slot = SlotOf(*loader, 0);
  EXPECT_TRUE(slot.NativeAdLoaded);
  EXPECT_TRUE(slot.LoadAds);
  EXPECT_EQ(Body(slot), "") << "the report only sets flags";
  EXPECT_FALSE(Shown(slot));
  EXPECT_TRUE(ads->Calls().Empty());

  engine.RunFrames(1);
  EXPECT_FALSE(slot.LoadAds);
  EXPECT_TRUE(Shown(slot));
  EXPECT_EQ(Body(slot), "Fresh");
  EXPECT_EQ(slot.InfoNativeItem.AdCallToAction->Text(), "Get Fresh");
  EXPECT_EQ(slot.InfoNativeItem.AdIcon->GetTexture(), sprites->Find("native_icon_lemon")->texture);
  ASSERT_NE(slot.InfoNativeItem.AdChoice->GetTexture(), nullptr);
  EXPECT_EQ(slot.InfoNativeItem.AdChoice->GetTexture()->Width(), 2);
  // The order is part of the check: icon, ad choices, advertiser text, call to action. The
  // argument checks below rely on it, since they go by index.
  EXPECT_EQ(ads->Calls().Names(),
            (std::vector<std::string>{
                "NativeAd.RegisterIconImageGameObject", "NativeAd.RegisterAdChoicesLogoGameObject",
                "NativeAd.RegisterAdvertiserTextGameObject", "NativeAd.RegisterCallToActionGameObject"}));
  const auto& calls = ads->Calls().All();
  // The argument is the name of the view's game object, which Slot makes from the tile's name and
  // the part: "Tile" + "Icon".
  EXPECT_EQ(calls[0].args, json::array({"TileIcon"}));
  EXPECT_EQ(calls[1].args, json::array({"TileChoice"}));
  EXPECT_EQ(calls[2].args, json::array({"TileBody"}));
  EXPECT_EQ(calls[3].args, json::array({"TileAction"}));
  // The single slot has been drawn, so the loader counts itself as done and its per-frame drawing
  // ends.
  EXPECT_TRUE(loader->isLoadedAll);

  // Per-frame drawing has stopped: a later ad is kept but not drawn.
  loader->HandleNativeAdLoaded(MakeAd("late"), "unit-a");
  engine.RunFrames(2);
  // The flag stays up because drawing is what clears it, and drawing no longer runs.
  EXPECT_TRUE(slot.LoadAds);
  EXPECT_EQ(Body(slot), "Fresh");
}

// Runs six cases through one loader in one frame, so a refusal in one slot would also show if it
// kept later slots from being drawn.
TEST_F(NativeAdsLoaderTest, ARefusedRegistrationIsLoggedAndTheRestAndTheTileStillGoAhead) {
  struct Case {
    // Names of the registration methods this case's ad turns down.
    std::vector<std::string> refused;
    // The body text's object is destroyed before drawing, and the refusal then comes without being
    // asked for.
    bool bodyViewGone = false;
  };
  const std::vector<Case> cases = {
      {{"RegisterIconImageGameObject"}},
      {{"RegisterAdChoicesLogoGameObject"}},
      {{"RegisterAdvertiserTextGameObject"}},
      {{"RegisterCallToActionGameObject"}},
      {{"RegisterIconImageGameObject", "RegisterAdChoicesLogoGameObject", "RegisterAdvertiserTextGameObject",
        "RegisterCallToActionGameObject"}},
      {{}, true},  // a destroyed view is refused by the SDK
  };
  // Each case has its own ad-unit id, because a second slot of the same id would never be filled.
  std::vector<InfoNative> slots;
  for (size_t i = 0; i < cases.size(); ++i) slots.push_back(Slot("unit-" + std::to_string(i), "T" + std::to_string(i)));
  // Passes a copy: `slots` is needed below to reach the body view. Both copies point at the same
  // view objects.
  NativeAdsLoader* loader = MakeLoader(slots);
  engine.RunFrames(1);
  for (size_t i = 0; i < cases.size(); ++i) {
    auto ad = MakeAd("ad " + std::to_string(i));
    for (const auto& method : cases[i].refused) ad->Refuse(method);
    // Destroyed at once rather than at the end of a frame, so the view is already gone when the
    // slot is drawn.
    if (cases[i].bodyViewGone) GameObject::DestroyImmediate(slots[i].InfoNativeItem.BodyText->Owner());
    LoadersFor("unit-" + std::to_string(i))[0]->GetReports().nativeAdLoaded.Emit(ad);
  }
  // Starts collecting after the reports, so the lines counted below come from the drawing frame.
  LogLines log;
  ads->Calls().Clear();
  engine.RunFrames(1);

  // Six cases with four registrations each make 24 calls; a refused call is logged by the fake as
  // well.
  EXPECT_EQ(ads->Calls().All().size(), 4 * cases.size()) << "every registration is attempted";
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    // The case with the destroyed view lists no refusals but gets one. The others get as many as
    // they list, up to four.
    const size_t refusals = cases[i].bodyViewGone ? 1 : cases[i].refused.size();
    EXPECT_EQ(log.CountContaining("unit-" + std::to_string(i) + " refused"), refusals);
    EXPECT_TRUE(Shown(SlotOf(*loader, i)));
  }
}

// Checks both receivers of a paid report. Analytics gets the amount as a number, attribution gets
// it as a number and again as text among its parameters.
TEST_F(NativeAdsLoaderTest, EveryPaidImpressionIsReportedToAnalyticsAndAttribution) {
  struct Case {
    // Millionths of the currency unit: 1234567 stands for 1.234567.
    int64_t micros;
    std::string currency;
    // Whether the ad names the adapter that filled it. Without one, the source and the unit name
    // are sent as empty strings rather than left out.
    bool adapter;
    // The amount after it has been a float and was widened back to double, which is why it differs
    // from the decimal written in the table.
    double value;
    std::string valueText;
  };
  // Single precision on the way: 2000 micros is not exactly 0.002.
  const std::vector<Case> cases = {
      {2000, "USD", true, static_cast<double>(0.002f), "0.0020000000949949026"},
      {1234567, "EUR", true, static_cast<double>(1.234567f), "1.2345670461654663"},
      {0, "JPY", false, 0.0, "0"},
      // Plain decimal: the shortest form of this one is "4.999999873689376e-05".
      {50, "USD", true, static_cast<double>(0.00005f), "0.00004999999873689376"},
  };
  NativeAdsLoader* loader = MakeLoader({Slot("unit-a")});
  engine.RunFrames(1);
  // Guards the table itself: if the two were equal, the first case could not tell single from
  // double precision.
  ASSERT_NE(static_cast<double>(0.002f), 0.002);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.valueText);
    auto ad = MakeAd("paid");
    if (c.adapter) ad->responseInfo.loadedAdapter = Adapter("src-id", "src-name");
    // Calls the handler directly, so one slot can take an ad per case. No frame runs before the
    // paid report, which shows that the loader listens from the moment the ad arrives, not from
    // its drawing.
    loader->HandleNativeAdLoaded(ad, "unit-a");
    ad->GetReports().paid.Emit(AdValue{c.micros, c.currency, AdValue::Precision::Estimated});

    const auto impressions = Impressions();
    ASSERT_FALSE(impressions.empty());
    const std::string source = c.adapter ? "src-name" : "", unit = c.adapter ? "src-id" : "";
    // The parameters are compared as a list of pairs, so their order counts as well as their
    // values.
    EXPECT_EQ(
        impressions.back().args,
        json::array({"ad_impression",
                     json::array({json::array({"ad_platform", "test_mobile_ads"}), json::array({"value", c.value}),
                                  json::array({"ad_source", source}), json::array({"ad_unit_name", unit}),
                                  json::array({"ad_format", "Native Ads"}), json::array({"currency", c.currency})})}));
    // The JSON library treats 0 and 0.0 as equal, so the comparison above would let an integer
    // through. This looks at the type of the "value" pair, which matters for the case with 0
    // micros.
    EXPECT_TRUE(impressions.back().args[1][1][1].is_number_float());
    EXPECT_EQ(attribution->Calls().Last("LogAdRevenue")->args,
              json::array({"test_mobile_ads", "mobile_ads_sdk", c.currency, c.value,
                           json::array({json::array({"ad_platform", "test_mobile_ads"}),
                                        json::array({"value", c.valueText}), json::array({"currency", c.currency})})}));
  }
  // One event per case over the whole run, so no paid report was sent twice.
  EXPECT_EQ(Impressions().size(), cases.size());
}

// Covers both ways a hooked ad is let go: the RemoveEventPaid event, and the loader being
// destroyed while the ad lives on.
TEST_F(NativeAdsLoaderTest, RemoveEventPaidTakesThePaidHandlersOff) {
  NativeAdsLoader* loader = MakeLoader({Slot("unit-a")});
  engine.RunFrames(1);
  auto ad = MakeAd("paid");
  LoadersFor("unit-a")[0]->GetReports().nativeAdLoaded.Emit(ad);
  // Handled inside PostEvent; no frame runs before the next paid report.
  EventDispatcher::Instance().PostEvent(EventID::RemoveEventPaid);
  ad->GetReports().paid.Emit(AdValue{5000, "USD", AdValue::Precision::Precise});
  EXPECT_TRUE(Impressions().empty());
  // Last gives an empty result when no such call was made.
  EXPECT_FALSE(attribution->Calls().Last("LogAdRevenue"));

  // A later ad is hooked again; a destroyed loader hears nothing.
  auto next = MakeAd("next");
  loader->HandleNativeAdLoaded(next, "unit-a");
  // The test still holds the ad, so its paid report can fire after the loader is gone. The handler
  // must have been taken off by then, or it would run on a destroyed object.
  GameObject::DestroyImmediate(loader->Owner());
  next->GetReports().paid.Emit(AdValue{5000, "USD", AdValue::Precision::Precise});
  EXPECT_TRUE(Impressions().empty());
}

// The loader may answer a failure inside the report itself, but no more than once per slot and
// frame. Further failures in that frame are kept as one retry for the next.
TEST_F(NativeAdsLoaderTest, AFailedSlotIsAskedAgainAtOnceButOnlyOncePerFrame) {
  NativeAdsLoader* loader = MakeLoader({Slot("unit-a"), Slot("unit-b")});
  engine.RunFrames(1);
  // Puts a frame between the request and its failure; in the frame of the request itself the retry
  // would have to wait.
  engine.RunFrames(1);
  // A failure arriving in a later frame than its request: asked again inside the report.
  LoadersFor("unit-a")[0]->GetReports().failedToLoad.Emit(kNoFill);
  // A retry makes a new loader for the id instead of loading again on the old one, so counting
  // loaders counts requests.
  ASSERT_EQ(LoadersFor("unit-a").size(), 2u);
  EXPECT_EQ(LoadersFor("unit-a")[1]->Loads(), 1);
  // That new request fails in the same frame, twice: nothing more this frame.
  LoadersFor("unit-a")[1]->GetReports().failedToLoad.Emit(kNoFill);
  LoadersFor("unit-a")[1]->GetReports().failedToLoad.Emit(kNoFill);
  EXPECT_EQ(LoadersFor("unit-a").size(), 2u);
  // Two failures in one frame leave one retry due, not two.
  EXPECT_EQ(loader->RetriesDue(), 1u);
  engine.RunFrames(1);
  EXPECT_EQ(LoadersFor("unit-a").size(), 3u) << "the retry comes in the next frame";
  EXPECT_EQ(loader->RetriesDue(), 0u);
  engine.RunFrames(5);
  EXPECT_EQ(LoadersFor("unit-a").size(), 3u) << "one retry per failure, no more";
  EXPECT_EQ(LoadersFor("unit-b").size(), 1u) << "other slots are not disturbed";
  // A failure for an id no slot has is ignored.
  loader->HandleAdFailedToLoad(kNoFill, "unit-nobody");
  EXPECT_TRUE(LoadersFor("unit-nobody").empty());
}

// Counts the native requests of each ad unit per frame, around any backend.
class CountingSdk final : public platform::sdk::MobileAdsSdk {
 public:
  // Takes over the wrapped backend and keeps a reference to the engine, which must outlive it
  // because each request reads the frame count.
  CountingSdk(platform::Engine& engine, std::unique_ptr<platform::sdk::MobileAdsSdk> inner)
      : engine_(engine), inner_(std::move(inner)) {}
  std::string Name() const override { return inner_->Name(); }
  void Initialize(InitDone done) override { inner_->Initialize(std::move(done)); }
  bool Started() const override { return inner_->Started(); }
  size_t RequestsBeforeStart() const override { return inner_->RequestsBeforeStart(); }
  void LoadAppOpenAd(const std::string& unit, const platform::sdk::AdRequest& request, AppOpenLoaded done) override {
    inner_->LoadAppOpenAd(unit, request, std::move(done));
  }
  std::shared_ptr<platform::sdk::NativeAdLoader> CreateNativeAdLoader(const std::string& unit) override {
    // Counts at creation, not at LoadAd. That equals the number of requests because
    // NativeAdsLoader makes a new loader for each one.
    ++requests[unit][engine_.GetTime().FrameCount()];
    return inner_->CreateNativeAdLoader(unit);
  }
  void Pump() override { inner_->Pump(); }

  // Requests of each unit, by the frame they were made in.
  std::map<std::string, std::map<int64_t, int>> requests;

 private:
  platform::Engine& engine_;
  std::unique_ptr<platform::sdk::MobileAdsSdk> inner_;
};

// Native loads that fail inside LoadAd itself, every time (no SDK should,
// but a loop through the report must not follow).
class FailingInsideTheCall final : public platform::sdk::MobileAdsSdk {
 public:
  std::string Name() const override { return "failing"; }
  void Initialize(InitDone) override {}
  // Started from the beginning, so the loader under test never holds its requests back.
  bool Started() const override { return true; }
  size_t RequestsBeforeStart() const override { return 0; }
  void LoadAppOpenAd(const std::string&, const platform::sdk::AdRequest&, AppOpenLoaded) override {}
  std::shared_ptr<platform::sdk::NativeAdLoader> CreateNativeAdLoader(const std::string& unit) override {
    return std::make_shared<Loader>(unit);
  }

 private:
  class Loader final : public platform::sdk::NativeAdLoader {
   public:
    explicit Loader(std::string unit) : unit_(std::move(unit)) {}
    const std::string& AdUnitId() const override { return unit_; }
    // The report is emitted before LoadAd returns. A handler that always asked again at once would
    // call LoadAd from inside LoadAd and recurse until the stack ran out.
    void LoadAd(const platform::sdk::AdRequest&) override { reports_.failedToLoad.Emit(kNoFill); }

   private:
    std::string unit_;
  };
};

// Runs the per-frame limit against two backends, one that fails during the call and one that fails
// through its normal reporting with no delay. Neither may be asked twice in a frame, and neither
// may make the loader give up.
TEST_F(NativeAdsLoaderTest, ABackendThatAlwaysFailsIsAskedOncePerFrameAndSlotWithoutLimit) {
  platform::sdk::SimulatedMobileAdsSdk::Options neverFills;
  // A rate of 1 fails each native load, and the zero delay below lets the failure come as early as
  // this backend can deliver it.
  neverFills.nativeFailureRate = 1;
  neverFills.nativeLoadSeconds = 0;
  struct Case {
    const char* name;
    // Takes the engine because the simulated backend is built on one, and each case runs on an
    // engine of its own.
    std::function<std::unique_ptr<platform::sdk::MobileAdsSdk>(platform::Engine&)> make;
  };
  const Case cases[] = {
      {"fails inside the call", [](platform::Engine&) { return std::make_unique<FailingInsideTheCall>(); }},
      {"simulated, never fills, no delay",
       [&](platform::Engine& e) { return std::make_unique<platform::sdk::SimulatedMobileAdsSdk>(e, neverFills); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Engine local;
    auto counting = std::make_unique<CountingSdk>(local, c.make(local));
    // Kept before ownership moves to the services, so the counts can be read at the end.
    CountingSdk* sdk = counting.get();
    platform::sdk::SdkServices::Of(local).SetMobileAds(std::move(counting));
    sdk->Initialize({});
    local.RunSeconds(1);  // started, as the consent step leaves it
    {
      // Names the local engine as the one to build in, since the fixture's own engine is alive at
      // the same time.
      platform::Engine::ConstructionScope scope(local);
      GameObject::Create("Loader")->AddComponent<NativeAdsLoader>()->InfoNatives({Slot("unit-a"), Slot("unit-b")});
    }
    constexpr int kFrames = 40;
    local.RunFrames(kFrames);
    for (const char* unit : {"unit-a", "unit-b"}) {
      SCOPED_TRACE(unit);
      const auto& perFrame = sdk->requests[unit];
      // At least 39 of the 40 frames must have a request; one frame may go without.
      EXPECT_GE(perFrame.size(), static_cast<size_t>(kFrames - 1)) << "asked again in (nearly) every frame";
      // The map has entries just for frames with a request, so this checks that none of them had a
      // second one.
      for (const auto& [frame, count] : perFrame) EXPECT_EQ(count, 1) << "frame " << frame;
    }
  }
}

}  // namespace
}  // namespace native_testing
