// The home screen: first-launch records, starting a drink, the rating
// prompt, and what a later visit of the process does differently.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "ads/ads_control.h"
#include "analytics/remote_config_control.h"
#include "content/home/home_art.h"
#include "core/event_dispatcher.h"
#include "core/game_config.h"
#include "core/game_random.h"
#include "core/player_prefs_save.h"
#include "core/util.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/sdk/fake_analytics.h"
#include "platform/sdk/fake_attribution.h"
#include "platform/ui/button.h"
#include "shell/cup_demo.h"
#include "shell/homemanager.h"
#include "shell/loading_manager.h"
#include "shell/ui_controller.h"
#include "tests/support/launch_fixture.h"

using namespace platform;

namespace {

class HomeScreenTest : public LaunchTest {
 protected:
  void Click(const std::string& name) {
    GameObject* o = GameObject::Find(name);
    ASSERT_NE(o, nullptr) << name;
    o->GetComponent<ui::Button>()->OnClick().Invoke();
  }
  // The launch up to the home screen, without an app-open ad.
  void LaunchToHome() {
    Launch();
    PassConsent();
    ASSERT_TRUE(RunUntil([&] { return Overlay()->State() == LoadingState::Closed; }, 12));
    // The loading bar runs on for its five seconds and places the demo cup.
    auto& controller = Scrips::V2::UIController::Instance();
    ASSERT_TRUE(RunUntil([&] { return !controller.objLoadingUI->ActiveSelf(); }, 6));
  }
  size_t Eligible() const {
    size_t n = 0;
    for (const auto& call : attribution->Calls().Find("SendEvent"))
      if (call.args[0] == "af_inters_ad_eligible") ++n;
    return n;
  }
  size_t AnalyticsEvents(const std::string& name) const {
    size_t n = 0;
    for (const auto& call : analytics->Calls().Find("LogEvent"))
      if (call.args[0] == name) ++n;
    return n;
  }
  size_t DemoCups() {
    size_t n = 0;
    engine.ForEachRoot([&](const GameObject& root) { n += root.GetComponentsInChildren<CupDemo>().size(); });
    return n;
  }
  std::vector<std::string> Popups() { return Scrips::V2::UIController::Instance().OpenPopupNames(); }
};

TEST_F(HomeScreenTest, TheFirstLaunchIsRecordedOnceWithItsDateAndTime) {
  Launch();
  engine.RunFrames(2);
  EXPECT_EQ(engine.Store().GetInt("IsFirstOpenGame", 0), 1);
  EXPECT_EQ(engine.Store().GetString(Homemanager::FirstOpenTimeKey), "2026-03-10T09:30:00");
  clock->Set({2026, 4, 2, 18, 0, 0});
  ComeHome();
  engine.RunFrames(2);
  EXPECT_EQ(engine.Store().GetString(Homemanager::FirstOpenTimeKey), "2026-03-10T09:30:00");
}

TEST_F(HomeScreenTest, TheFirstDrinkOfALaunchStartsWithoutAnInterstitial) {
  engine.Store().SetInt("CheckShowedInter", 1);  // an ad closed in the previous launch
  LaunchToHome();
  EXPECT_EQ(engine.Store().GetInt("CheckShowedInter", -1), 0) << "reset at the first visit of the process";

  Click("btnPlay");
  EXPECT_EQ(Eligible(), 0u);
  EXPECT_EQ(PlayerPrefsSave::levelstart(), 1);
  EXPECT_EQ(AnalyticsEvents("start_level_001"), 1u);
  EXPECT_EQ(engine.Scenes().PendingScene(), "GamePlay");
  EXPECT_TRUE(GameConfig::Instance()->isShowLevelPanel);
  EXPECT_FALSE(GameConfig::Instance()->isDrinkLevelShowing);
  engine.RunFrames(1);
  EXPECT_EQ(engine.ActiveSceneName(), "GamePlay");

  // A full-screen ad has closed since: the next start goes through the facade.
  engine.Store().SetInt("CheckShowedInter", 1);
  ComeHome();
  engine.RunFrames(1);
  Click("btnPlay");
  EXPECT_EQ(Eligible(), 1u);
  EXPECT_EQ(PlayerPrefsSave::levelstart(), 2);
  EXPECT_EQ(AnalyticsEvents("start_level_002"), 1u);
  EXPECT_EQ(engine.Scenes().PendingScene(), "GamePlay") << "the facade ran the continuation";
}

TEST_F(HomeScreenTest, WithoutAdsNoDrinkStartAsksForOne) {
  LaunchToHome();
  GameConfig::Instance()->isNoAds = true;
  engine.Store().SetInt("CheckShowedInter", 1);
  Click("btnPlay");
  EXPECT_EQ(Eligible(), 0u);
  EXPECT_EQ(engine.Scenes().PendingScene(), "GamePlay");
}

TEST_F(HomeScreenTest, DrinkStartsAreCountedAlwaysButLoggedOnlyUpToAHundred) {
  const std::pair<int, const char*> cases[] = {{98, "start_level_099"}, {99, "start_level_100"}, {100, nullptr}};
  LaunchToHome();
  for (const auto& [before, event] : cases) {
    SCOPED_TRACE(before);
    PlayerPrefsSave::levelstart(before);
    analytics->Calls().Clear();
    GameObject::Find("HomeCanvas")->GetComponent<Homemanager>()->ShowLevelPanel(true);
    EXPECT_EQ(PlayerPrefsSave::levelstart(), before + 1);
    EXPECT_EQ(analytics->Calls().Count("LogEvent"), event ? 1u : 0u);
    if (event) {
      EXPECT_EQ(AnalyticsEvents(event), 1u);
    }
  }
  EXPECT_TRUE(GameConfig::Instance()->isDrinkLevelShowing);
}

// When the rating prompt opens, half a second after the home screen shows.
struct RatingCase {
  const char* name;
  int level;
  bool ratingPopup;
  int ratingLocation;
  int storedRateDone;  // -1: absent (reads "not rated yet")
  bool opens;
};

class RatingPromptTest : public HomeScreenTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(RatingPromptTest, OpensOnlyAtTheConfiguredLevelWhileNotRated) {
  const RatingCase& c = GetParam();
  PlayerPrefsSave::level(c.level);
  if (c.storedRateDone >= 0) engine.Store().SetInt("rateDone", c.storedRateDone);
  Remote().rating_popup = c.ratingPopup;
  Remote().rating_location = c.ratingLocation;
  Util::FirstOpen() = false;  // a later visit: no overlay in the way
  const double visible = Real();
  Launch();
  engine.RunSeconds(0.45);
  EXPECT_TRUE(Popups().empty());
  const bool opened = RunUntil([&] { return !Popups().empty(); }, 1);
  EXPECT_EQ(opened, c.opens);
  if (opened) {
    EXPECT_EQ(Popups(), std::vector<std::string>{"StarsPopup"});
    EXPECT_NEAR(Real() - visible, 0.5, 1.5 / 60);
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, RatingPromptTest,
                         ::testing::Values(RatingCase{"AtLocation", 2, true, 2, -1, true},
                                           RatingCase{"StoredZeroIsNotRated", 3, true, 3, 0, true},
                                           RatingCase{"OtherLevel", 3, true, 2, -1, false},
                                           RatingCase{"PopupOff", 2, false, 2, -1, false},
                                           RatingCase{"AlreadyRated", 2, true, 2, 1, false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(HomeScreenTest, AStarEndsThePromptForGoodWhileLaterBringsItBack) {
  PlayerPrefsSave::level(2);
  Remote().rating_popup = true;
  Remote().rating_location = 2;
  Util::FirstOpen() = false;
  Launch();
  ASSERT_TRUE(RunUntil([&] { return !Popups().empty(); }, 1));
  Click("btnLater");
  EXPECT_TRUE(Popups().empty());
  EXPECT_TRUE(PlayerPrefsSave::rateDone());

  ComeHome();
  ASSERT_TRUE(RunUntil([&] { return !Popups().empty(); }, 1)) << "only dismissed: offered again";
  Click("btnStar4");
  EXPECT_TRUE(Popups().empty());
  EXPECT_FALSE(PlayerPrefsSave::rateDone());
  EXPECT_EQ(engine.Store().GetInt("rateDone", 0), 1);

  ComeHome();
  EXPECT_FALSE(RunUntil([&] { return !Popups().empty(); }, 1));
}

TEST_F(HomeScreenTest, TheDemoCupComesWithTheLoadingBarFirstAndWithTheHomeScreenAfterADrink) {
  LaunchToHome();
  EXPECT_EQ(DemoCups(), 1u) << "placed when the loading bar completes";
  Click("btnPlay");
  engine.RunFrames(1);
  EXPECT_EQ(DemoCups(), 0u) << "it belongs to the home scene";
  ComeHome();
  EXPECT_EQ(DemoCups(), 1u);
  EXPECT_EQ(Overlay()->State(), LoadingState::Off);

  // A retry re-runs the set-up 0.2 s later, with one more demo cup each time.
  EventDispatcher::Instance().PostEvent(EventID::OnRetryCheckInternet);
  engine.RunSeconds(0.15);
  EXPECT_EQ(DemoCups(), 1u);
  engine.RunSeconds(0.1);
  EXPECT_EQ(DemoCups(), 2u);
}

TEST_F(HomeScreenTest, SettingsAndCollectionButtonsGoThroughTheFacade) {
  LaunchToHome();
  Click("btnSetting");
  EXPECT_EQ(Eligible(), 1u);
  Click("btnCollection");
  EXPECT_EQ(Eligible(), 2u);
  // The collection popup comes with its own issue; a missing template only logs.
  const auto popups = Popups();
  EXPECT_NE(std::find(popups.begin(), popups.end(), "PopupSetting"), popups.end());
}

TEST_F(HomeScreenTest, OnlyTheFirstHomeAnnouncementOfTheProcessHasAnEffect) {
  LaunchToHome();
  engine.RunSeconds(1.1);
  ASSERT_TRUE(AdsControl::IsCanShowAdsInterReward());
  AdsControl::IsCanShowAdsInterReward() = false;
  EventDispatcher::Instance().PostEvent(EventID::OnShowHomeScene);
  engine.RunSeconds(1.1);
  EXPECT_FALSE(AdsControl::IsCanShowAdsInterReward());
}

// The home counter is painted 6.2 units wide for phones; a tablet's view is
// wider, and its rounded ends must not show inside the screen.
TEST_F(HomeScreenTest, TheCounterReachesPastBothEdgesOnEveryShape) {
  RenderSettings render;
  render.createDevice = false;
  RenderSystem& system = RenderSystem::Install(engine, render);
  for (const SurfaceSize screen : {SurfaceSize{1080, 1920}, SurfaceSize{1536, 2048}, SurfaceSize{900, 2100}}) {
    SCOPED_TRACE(screen.width);
    system.ScreenSize(screen);
    Launch();
    GameObject* counter = GameObject::Find("Counter");
    ASSERT_NE(counter, nullptr);
    const float viewWidth = 2 * Camera::Main()->OrthographicSize() * float(screen.width) / float(screen.height);
    EXPECT_GT(6.2f * counter->GetTransform().LossyScale().x, viewWidth);
    EXPECT_GE(counter->GetTransform().LossyScale().x, 1.f) << "never narrower than painted";
  }
}

// The wallpaper is drawn with the run's seed and covers the whole view at a
// tablet's and a tall phone's shape; the cream bank stands on the screen's
// bottom edge at both.
TEST_F(HomeScreenTest, TheWallpaperFollowsTheSeedAndCoversEveryShape) {
  RenderSettings render;
  render.createDevice = false;
  RenderSystem& system = RenderSystem::Install(engine, render);
  content::home::RegisterHomeArt(engine);  // the fixture's registry came too late for the art
  for (const SurfaceSize screen : {SurfaceSize{1536, 2048}, SurfaceSize{1440, 3360}}) {
    SCOPED_TRACE(screen.height);
    system.ScreenSize(screen);
    std::map<uint32_t, std::string> shown;
    for (const uint32_t seed : {1u, 2u, 3u, 4u, 1u}) {
      Scrips::V2::GameRandom::Seed(seed);
      Launch();
      GameObject* back = GameObject::Find("Background");
      GameObject* bank = GameObject::Find("CreamBank");
      ASSERT_NE(back, nullptr);
      ASSERT_NE(bank, nullptr);
      engine.RunFrames(1);  // the fitting runs at start
      const Camera* camera = Camera::Main();
      const Rect drawn = *back->GetComponent<SpriteRenderer>()->Bounds();
      const Vec3 low = camera->ScreenToWorldPoint({0, 0, 0});
      const Vec3 high = camera->ScreenToWorldPoint({float(screen.width), float(screen.height), 0});
      EXPECT_LE(drawn.x, low.x + 1e-3f);
      EXPECT_LE(drawn.y, low.y + 1e-3f);
      EXPECT_GE(drawn.x + drawn.width, high.x - 1e-3f);
      EXPECT_GE(drawn.y + drawn.height, high.y - 1e-3f);
      const Rect cream = *bank->GetComponent<SpriteRenderer>()->Bounds();
      EXPECT_NEAR(cream.y, low.y, 1e-3f) << "on the screen's foot";
      EXPECT_LE(cream.x, low.x);
      EXPECT_GE(cream.x + cream.width, high.x);
      const std::string name = back->GetComponent<SpriteRenderer>()->GetSprite()->name;
      if (shown.count(seed)) {
        EXPECT_EQ(shown[seed], name) << "the same seed, the same wallpaper";
      }
      shown[seed] = name;
    }
    std::set<std::string> distinct;
    for (const auto& [seed, name] : shown) distinct.insert(name);
    EXPECT_GE(distinct.size(), 2u) << "four seeds show more than one wallpaper";
  }
}

// The demo cup fits the screen's shape (a launch per process, so one tall
// phone here; the rule itself is Scale3DToScreen's): on a phone narrower
// than 9:16 it shrinks only halfway towards 1.2.
TEST_F(HomeScreenTest, TheDemoCupFitsATallPhone) {
  RenderSettings render;
  render.createDevice = false;
  RenderSystem::Install(engine, render).ScreenSize({1440, 3440});
  LaunchToHome();
  GameObject* cup = GameObject::Find("CupDemo");
  ASSERT_NE(cup, nullptr);
  EXPECT_NEAR(cup->GetTransform().LocalScale().x, 0.972f, 1e-3f);
}

}  // namespace
