/*
 * Drives the classic scene's interface with clicks, slider values and simulated time, then reads
 * back badges, stored keys, counted events and the chosen items. The timed-lock tests write their
 * locks and move the clock before the list is opened, because opening is when the locks are read
 * and the expired ones are dropped. Each list toggle is followed by 0.6 simulated seconds so that
 * buttons are read or pressed only after the toggle has had time to play. The remaining tests
 * cover ad-gated items, the glass tint, hiding the interface, the camera group and the connection
 * panel, each on a freshly opened scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "classic/coc_ui.h"
#include "classic/color_controller.h"
#include "classic/options_ui.h"
#include "classic_scene_test.h"
#include "core/first_open_time.h"
#include "core/json_helper.h"
#include "core/util.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace classic_testing {
namespace {

using platform::GameObject;

std::vector<std::string> Texts(GameObject& o) {
  std::vector<std::string> out;
  for (auto* label : o.GetComponentsInChildren<platform::ui::Label>(true)) out.push_back(label->Text());
  return out;
}

class TimedLockTest : public ClassicTest {
 protected:
  void SetUp() override {
    Open(0, false);  // components 0..7 are free
    // At() counts from the same kStart, so a lock's duration and the test clock share one origin.
    Scrips::V2::FirstOpenTime::Store(kStart);
  }
  void StoreLocks(const std::vector<LockTimeTopping>& locks) {
    engine.Store().SetString("DataTimeToppingKey", JsonHelper::ToJson(locks).value_or(""));
  }
  // The local time `seconds` after the first launch.
  void At(int64_t seconds) { clock->Set(kStart.AddSeconds(seconds)); }
  void OpenList() {
    UIManager::Instance()->ToggleComponentList();
    engine.RunSeconds(0.6);
  }
  // Reads the badge's own active flag through the path "button/badge"; the state of its parents
  // does not enter into it.
  bool Badge(const std::string& button, const char* badge) { return Object(button + "/" + badge)->ActiveSelf(); }
};

TEST_F(TimedLockTest, AnUnlockedComponentWhoseTimeHasNotComeShowsTheRemainingTimeInsteadOfDropping) {
  // Durations are {hours, minutes} after the first launch: component 2 opens at 48 h, component 3
  // at 1 h 30 min.
  StoreLocks({{2, {48, 0}}, {3, {1, 30}}});
  At(22 * 3600 + 49 * 60 + 30);  // 25 h 10 min 30 s before component 2 opens
  OpenList();
  EXPECT_FALSE(Badge("LimeSlice", "lock"));
  EXPECT_TRUE(Badge("LimeSlice", "timer"));
  EXPECT_FALSE(Badge("OrangeSlice", "timer")) << "its 1 h 30 min are over";
  // Opening the list also writes the shortened list back: component 3 has expired, so only
  // component 2 is still stored.
  EXPECT_EQ(JsonHelper::FromJsonList<LockTimeTopping>(engine.Store().GetString("DataTimeToppingKey")).size(), 1u);

  ASSERT_TRUE(Click("LimeSlice"));
  EXPECT_TRUE(manager->componentOptions.empty());
  const auto texts = Texts(*Object("MessageSpawner"));
  // Exactly one label means that the press raised a single message.
  ASSERT_EQ(texts.size(), 1u);
  // 48 h minus 22 h 49 min 30 s leaves 25 h 10 min 30 s; the seconds are cut off, not rounded up
  // to 11m.
  EXPECT_EQ(texts[0], "Unlock after 25h 10m");

  ASSERT_TRUE(Click("OrangeSlice"));
  EXPECT_EQ(manager->componentOptions.size(), 1u);
}

TEST_F(TimedLockTest, PressingAfterTheTimeHasComeDropsItAndForgetsTheLock) {
  StoreLocks({{2, {1.5f, 0}}});  // fractions count at the press: 90 min
  // The two checks differ on purpose here: at 60 min the list compares with 1 h and finds the lock
  // over, while the press compares with 90 min and still refuses.
  At(60 * 60);                   // the list still shows whole hours: 1 h, so no badge
  OpenList();
  EXPECT_FALSE(Badge("LimeSlice", "timer"));
  // The list has already discarded the lock as over, so it is put back both in the store and in
  // memory; otherwise the presses below would meet no lock at all.
  StoreLocks({{2, {1.5f, 0}}});
  UIManager::Instance()->ToppingLockTimes = {{2, {1.5f, 0}}};
  ASSERT_TRUE(Click("LimeSlice"));
  EXPECT_TRUE(manager->componentOptions.empty()) << "30 min left";
  At(91 * 60);
  ASSERT_TRUE(Click("LimeSlice"));
  EXPECT_EQ(manager->componentOptions.size(), 1u);
  EXPECT_TRUE(UIManager::Instance()->ToppingLockTimes.empty());
  // The "unset" fallback would come back if the key had been deleted, so this also shows that the
  // key is still present.
  EXPECT_EQ(engine.Store().GetString("DataTimeToppingKey", "unset"), "");
}

TEST_F(TimedLockTest, AbsurdStoredDurationsAreHeldToTenYears) {
  // 3e38 is close to the largest float, so turning such a number of hours into seconds overflows a
  // float. The negative pair stands for a lock that ended before the first launch.
  StoreLocks({{2, {3e38f, 0}}, {3, {-3e38f, -5}}});
  At(60);
  OpenList();
  EXPECT_TRUE(Badge("LimeSlice", "timer")) << "a huge duration is a long lock, not an overflow";
  ASSERT_EQ(UIManager::Instance()->ToppingLockTimes.size(), 1u) << "a negative one has passed";
  EXPECT_EQ(UIManager::Instance()->ToppingLockTimes[0].id, 2);
}

class BrokenLockTextTest : public TimedLockTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(BrokenLockTextTest, TextThatIsNotTheWrappedListReadsAsNoTimedLocks) {
  // SetUp has already opened the scene, but the text still takes effect because the list reads the
  // key when it opens.
  engine.Store().SetString("DataTimeToppingKey", GetParam());
  OpenList();
  EXPECT_TRUE(UIManager::Instance()->ToppingLockTimes.empty());
  for (const auto& button : UIManager::Instance()->optionsUI->btnOptions)
    EXPECT_FALSE(button->Owner()->Child(2)->ActiveSelf());
  EXPECT_EQ(engine.Store().GetString("DataTimeToppingKey", "unset"), "");
  ASSERT_TRUE(Click("LimeSlice"));
  EXPECT_EQ(manager->componentOptions.size(), 1u);
}

// In turn: text that is not JSON, a bare array without the "Items" wrapper, "Items" holding a
// number instead of a list, and an element whose id is text instead of a number.
INSTANTIATE_TEST_SUITE_P(Texts, BrokenLockTextTest,
                         ::testing::Values("not json {", R"([{"id":2,"duration":{"x":48,"y":0}}])", R"({"Items":5})",
                                           R"({"Items":[{"id":"two"}]})"));

TEST_F(ClassicTest, LockedItemsAskForARewardedVideoAndUnlockWithoutBeingUsed) {
  Open(0, false);
  UIManager::Instance()->ToggleComponentList();
  engine.RunSeconds(0.6);
  ASSERT_TRUE(Object("JellyCube/lock")->ActiveSelf());
  ASSERT_TRUE(Click("JellyCube"));
  EXPECT_EQ(Events("af_rewarded_ad_eligible"), 1u);
  // The unlock is stored under the component's own key, and the first press ends there: nothing is
  // added to the drink.
  EXPECT_EQ(engine.Store().GetInt("ComponentUnlock9"), 1);
  EXPECT_FALSE(Object("JellyCube/lock")->ActiveSelf());
  EXPECT_TRUE(manager->componentOptions.empty());
  // The same button now takes the ordinary path: an interstitial event, and the component is
  // chosen.
  ASSERT_TRUE(Click("JellyCube"));
  EXPECT_EQ(Events("af_inters_ad_eligible"), 1u);
  EXPECT_EQ(manager->componentOptions.size(), 1u);
}

TEST_F(ClassicTest, OpeningAndClosingTheGlassListLeavesOneHandlerPerGlassButton) {
  Open(0, false);
  // Three full open-and-close rounds, then a fourth opening below. A handler added at each opening
  // and never removed would leave four on each button.
  for (int i = 0; i < 3; ++i) {
    UIManager::Instance()->ToggleGlassList();
    engine.RunSeconds(0.6);
    UIManager::Instance()->ToggleGlassList();
    engine.RunSeconds(0.6);
  }
  EXPECT_FALSE(Shown("cocsUI"));
  UIManager::Instance()->ToggleGlassList();
  engine.RunSeconds(0.6);
  for (const auto& button : UIManager::Instance()->cocsUI->btnCocs) EXPECT_EQ(button->OnClick().ListenerCount(), 1u);
  ASSERT_TRUE(Click("Mug"));
  // Duplicate handlers would also show here, as more than one event for a single click.
  EXPECT_EQ(Events("af_inters_ad_eligible"), 1u);
  EXPECT_EQ(manager->glassCurrentIndex, 1);
  EXPECT_TRUE(GlassManager::Instance()->glassList[1]->ActiveSelf());
  EXPECT_FALSE(GlassManager::Instance()->glassList[0]->ActiveSelf());

  // A locked glass is unlocked by the video, not chosen.
  ASSERT_TRUE(Object("BigJar/lock")->ActiveSelf());
  ASSERT_TRUE(Click("BigJar"));
  EXPECT_EQ(Events("af_rewarded_ad_eligible"), 1u);
  EXPECT_EQ(manager->glassUnlock[3], 1);
  EXPECT_FALSE(Object("BigJar/lock")->ActiveSelf());
  // The Mug at index 1 stays the active glass although BigJar, index 3, has just been unlocked.
  EXPECT_TRUE(GlassManager::Instance()->glassList[1]->ActiveSelf());
}

struct HueCase {
  float value;
  platform::Color tint;
};

class HueSliderTest : public ClassicTest, public ::testing::WithParamInterface<HueCase> {};

TEST_P(HueSliderTest, TintsBothPartsOfTheGlassWithTheHueAtFullStrength) {
  Open(0, false);
  UIManager::Instance()->ToggleGlassList();
  engine.RunSeconds(0.6);
  auto* tint = Object("cocsUI")->GetComponent<ColorController>();
  ASSERT_NE(tint->hueTexture, nullptr);
  // Moving to 0.5 first makes the next value a real change in every case, including 0, where the
  // slider might already stand.
  tint->hueSlider->Value(0.5f);
  tint->hueSlider->Value(GetParam().value);
  const auto renderers = manager->GetRendererGlass(0);
  ASSERT_EQ(renderers.size(), 2u);
  for (const auto& r : renderers) {
    const platform::Color c = r->GetColor();
    EXPECT_NEAR(c.r, GetParam().tint.r, 1e-4);
    EXPECT_NEAR(c.g, GetParam().tint.g, 1e-4);
    EXPECT_NEAR(c.b, GetParam().tint.b, 1e-4);
    EXPECT_FLOAT_EQ(c.a, 1);
  }
}

// Hue is a closed circle, so 0 and 1 both give red; a third of the way round is green and two
// thirds is blue.
INSTANTIATE_TEST_SUITE_P(Hues, HueSliderTest,
                         ::testing::Values(HueCase{0, {1, 0, 0, 1}}, HueCase{1, {1, 0, 0, 1}},
                                           HueCase{1.f / 3, {0, 1, 0, 1}}, HueCase{2.f / 3, {0, 0, 1, 1}}));

TEST_F(ClassicTest, TheHueStripRunsOnceRoundTheWheelFromTheBottomAndALeftGlassTurnsWhite) {
  const platform::Image strip = ColorController::HueStrip();
  ASSERT_EQ(strip.width, 1);
  ASSERT_EQ(strip.height, 16);
  EXPECT_EQ(strip.GetPixel(0, 15), (platform::Color{1, 0, 0, 1}));  // the bottom row is hue 0
  // Row 7 is eight steps above the bottom, and 8 / 16 = 0.5. The step is therefore 1/16; with 1/15
  // the hue would be 0.533 and green would fall to 0.8, outside the tolerance.
  EXPECT_NEAR(strip.GetPixel(0, 15 - 8).g, 1, 0.01) << "hue 0.5 is cyan";
  EXPECT_NEAR(strip.GetPixel(0, 15 - 8).r, 0, 0.01);

  Open(0, false);
  UIManager::Instance()->ToggleGlassList();
  engine.RunSeconds(0.6);
  auto* tint = Object("cocsUI")->GetComponent<ColorController>();
  tint->hueSlider->Value(0.3f);
  ASSERT_TRUE(Click("Mug"));
  for (const auto& r : manager->GetRendererGlass(0)) EXPECT_EQ(r->GetColor(), platform::Color::White());
  // Two after the switch, not four: the renderers of the glass left behind are not kept beside the
  // new ones.
  EXPECT_EQ(tint->spriteRenderers.size(), 2u);
}

TEST_F(ClassicTest, HidingTheInterfaceKeepsTheOpenListsAndShowingItReopensThem) {
  Open(0, false);
  engine.RunSeconds(1);
  UIManager* uiManager = UIManager::Instance();
  uiManager->ToggleGlassList();
  engine.RunSeconds(0.6);
  // showBtn is the button that hides the interface, and hideBtn, the only one left, brings it
  // back.
  ASSERT_TRUE(Click("showBtn"));
  engine.RunSeconds(0.6);
  for (const char* name : {"backBtn", "componentBtn", "glassBtn", "showBtn", "faucetsUI", "cocsUI"})
    EXPECT_FALSE(Shown(name)) << name;
  EXPECT_TRUE(Shown("hideBtn"));
  // The flag stays set while the list is out of sight, which records that the list has to come
  // back.
  EXPECT_TRUE(uiManager->isShowGlass);
  ASSERT_TRUE(Click("hideBtn"));
  engine.RunSeconds(0.6);
  for (const char* name : {"backBtn", "componentBtn", "glassBtn", "showBtn", "faucetsUI", "cocsUI"})
    EXPECT_TRUE(Shown(name)) << name;
  EXPECT_FALSE(Shown("hideBtn"));
  // The component list was never opened, so restoring the interface must not bring it up.
  EXPECT_FALSE(Shown("optionsUI"));
}

TEST_F(ClassicTest, TheCameraGroupShowsForSevenSecondsOfRealTime) {
  Open(0, false);
  ASSERT_TRUE(Click("showCamVsUiBtn"));
  EXPECT_TRUE(Shown("btnCamVsUI"));
  // With the time scale at 0, a countdown in scaled time would never end. The checks at 6.5 s and
  // 7.5 s lie on either side of the seven seconds.
  engine.GetTime().TimeScale(0);
  engine.RunSeconds(6.5);
  EXPECT_TRUE(Shown("btnCamVsUI"));
  engine.RunSeconds(1);
  EXPECT_FALSE(Shown("btnCamVsUI"));
  EXPECT_FALSE(UIManager::Instance()->isShow);
}

TEST_F(ClassicTest, LosingTheConnectionShowsTheNoInternetPanelOnceUntilARetryFindsIt) {
  bool online = true;
  // The provider captures `online` by reference, so assigning the local below switches the
  // connection off and on.
  Util::SetReachabilityProvider([&online] { return online; });
  Open(0, false);
  online = false;
  engine.RunFrames(2);
  EXPECT_TRUE(Shown("uiNoInternet"));
  EXPECT_TRUE(UIManager::Instance()->isShowInternet);
  ASSERT_TRUE(Click("btnRetry"));
  EXPECT_TRUE(Shown("uiNoInternet")) << "still offline";
  online = true;
  ASSERT_TRUE(Click("btnRetry"));
  engine.RunFrames(1);
  EXPECT_FALSE(Shown("uiNoInternet"));
  EXPECT_FALSE(UIManager::Instance()->isShowInternet);
  // The provider refers to a local of this test, so it has to be removed before that local goes
  // out of scope.
  Util::SetReachabilityProvider(nullptr);
}

}  // namespace
}  // namespace classic_testing
