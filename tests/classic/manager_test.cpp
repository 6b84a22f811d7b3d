/*
 * Checks the classic screen's manager: fitting the taps to the level, handing out free items,
 * unlocking, sending the win event, changing the glass and counting drops. Tests of shipped levels
 * open the real scene, while those that need odd data build a bare manager around their own level
 * table. Several set a counter or a stored value by hand and call the manager's method directly,
 * so that a single rule is tested without pouring or waiting for it.
 */
#include <gtest/gtest.h>

#include <string>

#include "classic/faucet_ui.h"
#include "classic_scene_test.h"
#include "gameplay/rotate.h"
#include "platform/liquid/drop_spawner.h"
#include "platform/liquid/liquid_drop.h"
#include "platform/ui/image.h"

namespace classic_testing {
namespace {

using platform::GameObject;

// --- taps ------------------------------------------------------------------------

struct TrimCase {
  int level;
  bool drink;
  // The number of colours in the play level of that number, also when the drink level is opened.
  int taps;
};

class TapTrimTest : public ClassicTest, public ::testing::WithParamInterface<TrimCase> {};

TEST_P(TapTrimTest, KeepsOneTapPerColourOfThePlayLevelAndColoursThem) {
  const TrimCase c = GetParam();
  Open(c.level, c.drink);
  engine.RunFrames(1);  // the spares go at the end of the first frame
  ASSERT_EQ(manager->waterSpawner.size(), static_cast<size_t>(c.taps));
  // Spare spawners are gone from the scene, not just hidden; the ones kept are those with the
  // lowest numbers.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Object("waterSpawner" + std::to_string(i)) != nullptr, i < c.taps) << "spawner " << i;
  // There is a faucet group for each tap count, and the one whose number equals the count is
  // shown: with two taps, faucet_2.
  for (int group = 1; group <= 3; ++group)
    EXPECT_EQ(Object("faucet_" + std::to_string(group))->ActiveSelf(), group == c.taps) << "group " << group;
  ASSERT_EQ(manager->toggleImg.size(), static_cast<size_t>(c.taps));
  // The play level decides how many taps there are, but the colours come from the mode that was
  // opened.
  const auto& colours = c.drink ? manager->GetDataLevelDrink().faucetColor : manager->GetDataLevelPour().faucetColor;
  for (int i = 0; i < c.taps; ++i) {
    // The first child of a tap's toggle image is the sample that carries its colour.
    auto* sample = manager->toggleImg[static_cast<size_t>(i)]->Owner()->Child(0)->GetComponent<platform::ui::Image>();
    EXPECT_EQ(sample->Tint(), colours[static_cast<size_t>(i)]) << "tap " << i;
  }
  // Once the faucets are in, each spawner pours its tap's colour with the classic settings.
  engine.RunSeconds(1);
  for (int i = 0; i < c.taps; ++i) {
    platform::DropSpawner* s = manager->waterSpawner[static_cast<size_t>(i)].Get();
    EXPECT_EQ(s->FillColor(), colours[static_cast<size_t>(i)]);
    EXPECT_EQ(s->DefaultCount(), 150);
    EXPECT_FLOAT_EQ(s->Speed(), 8);
    EXPECT_FLOAT_EQ(s->ColliderSize(), 0.0435f);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, TapTrimTest,
                         ::testing::Values(TrimCase{0, false, 1}, TrimCase{1, false, 2}, TrimCase{2, false, 3},
                                           TrimCase{1, true, 2}, TrimCase{4, true, 3}));

TEST_F(ClassicTest, ALevelTheDataDoesNotHaveIsPlayedAsLevelZero) {
  // Made before Open, so that it catches what is logged during the launch.
  LogLines log;
  Open(99, false);
  EXPECT_EQ(manager->level, 0);
  EXPECT_EQ(log.Count("level 99"), 2);  // once at the launch, once by the screen
  EXPECT_EQ(manager->waterSpawner.size(), manager->GetDataLevelPour().faucetColor.size());
}

// A manager built by hand, so the level data can be anything.
class HandBuiltManagerTest : public ClassicTest {
 protected:
  // Makes a manager with the given level data and number of spawners, and no other screen objects.
  // The caller runs the frames; the object tree belongs to the engine, so the reference is good as
  // long as the object lives.
  Manager& Build(DataGame data, int spawners, bool drink) {
    // Written before the manager exists, so the mode is in place whenever it is read.
    engine.Store().SetInt("IsDrinkType", drink ? 1 : 0);
    GameObject* root = nullptr;
    {
      // Data and spawners are filled in while this scope is open, so the manager has both by the
      // time it closes.
      platform::Engine::ConstructionScope scope(engine);
      root = GameObject::Create("Screen");
      auto* m = root->AddComponent<Manager>();
      m->dataGame = std::move(data);
      for (int i = 0; i < spawners; ++i)
        m->waterSpawner.emplace_back(
            GameObject::Create("s" + std::to_string(i), root)->AddComponent<platform::DropSpawner>());
    }
    return *root->GetComponent<Manager>();
  }
  // Just the number of colours matters to these tests; the colours keep their default value.
  static LevelPour Pour(int colours) {
    return LevelPour{0, std::vector<platform::Color>(static_cast<size_t>(colours))};
  }
  static LevelDrink Drink(int colours) {
    LevelDrink d;
    d.faucetColor.resize(static_cast<size_t>(colours));
    return d;
  }
};

TEST_F(HandBuiltManagerTest, ADrinkLevelWhoseTapsDoNotMatchItsColoursStopsWithSaiDataFaucet) {
  LogLines log;
  DataGame data;
  data.levelPours = {Pour(2)};
  data.levelDrinks = {Drink(3)};
  // Three spawners are cut to the play level's 2 colours, which then do not match the drink
  // level's 3. The start breaks off at that point, so neither the timer nor the free items are
  // reached.
  Manager& m = Build(data, 3, true);
  engine.RunFrames(2);
  EXPECT_EQ(log.Count("Sai data faucet!"), 1);
  EXPECT_EQ(m.waterSpawner.size(), 2u);
  EXPECT_FALSE(m.startTime);
  EXPECT_FALSE(engine.Store().HasKey("FirstData"));
}

TEST_F(HandBuiltManagerTest, NoSpawnerAtAllGoesOnWithSaiNumberFaucetAndNoTapImages) {
  LogLines log;
  DataGame data;
  data.levelPours = {Pour(3)};
  data.levelDrinks = {Drink(3)};
  // Without any spawner the error is logged but the start carries on, which is why the timer is
  // running afterwards; compare the drink mismatch above, which stops.
  Manager& m = Build(data, 0, false);
  engine.RunFrames(2);
  EXPECT_EQ(log.Count("Sai number faucet!"), 1);
  EXPECT_TRUE(m.toggleImg.empty());
  EXPECT_TRUE(m.startTime);
}

// --- free items ------------------------------------------------------------------

TEST_F(HandBuiltManagerTest, SetFirstDataWritesTheFreeItemsOnceAndLoadsEveryUnlock) {
  DataGame data;
  data.levelPours = {Pour(1)};
  data.levelDrinks = {Drink(1)};
  // Counted from 1, so 1 and 5 become components 0 and 4, while the glass numbers 0 and 3 below
  // are used unchanged.
  data.toppingUnlocks = {{1}, {5}};  // 1-based component numbers
  data.cocUnlocks = {{0}, {3}};      // glass indices as they are
  Manager& m = Build(data, 1, false);
  // Not among the free items, so it can reach the unlock array just by being read from the store.
  engine.Store().SetInt("ComponentUnlock7", 1);  // bought earlier
  m.SetFirstData();
  EXPECT_EQ(engine.Store().GetInt("FirstData"), 1);
  std::array<int, 24> components{};
  components[0] = components[4] = components[7] = 1;
  EXPECT_EQ(m.componentUnlock, components);
  std::array<int, 8> glasses{};
  glasses[0] = glasses[3] = 1;
  EXPECT_EQ(m.glassUnlock, glasses);

  // A second start writes nothing again.
  engine.Store().SetInt("ComponentUnlock0", 0);
  // With FirstData already 1, the second call loads without writing: the zeroed component and the
  // deleted glass key both read as 0, and the key is not created again.
  engine.Store().DeleteKey("GlassUnlock3");
  m.SetFirstData();
  EXPECT_EQ(m.componentUnlock[0], 0);
  EXPECT_EQ(m.glassUnlock[3], 0);
  EXPECT_FALSE(engine.Store().HasKey("GlassUnlock3"));
}

TEST_F(ClassicTest, UnlockItemsWritesTheItemOfItsClassAndRefreshesTheBadges) {
  Open(0, false);
  engine.RunFrames(1);
  // Both items must be locked to begin with, or the checks after UnlockItems would prove nothing.
  ASSERT_EQ(manager->componentUnlock[10], 0);
  ASSERT_EQ(manager->glassUnlock[5], 0);
  manager->UnlockItems(0, 10);
  manager->UnlockItems(1, 5);
  manager->UnlockItems(2, 20);  // no such class: nothing written
  EXPECT_EQ(manager->componentUnlock[10], 1);
  EXPECT_EQ(manager->glassUnlock[5], 1);
  EXPECT_EQ(manager->componentUnlock[20], 0);
  EXPECT_FALSE(engine.Store().HasKey("ComponentUnlock20"));
  EXPECT_FALSE(engine.Store().HasKey("GlassUnlock20"));
  // No frame has run since the unlocks, so UnlockItems must have updated the badges itself.
  EXPECT_FALSE(Object("Marshmallow/lock")->ActiveSelf());
  EXPECT_TRUE(Object("JellyCube/lock")->ActiveSelf());
}

// --- the win event -----------------------------------------------------------------

TEST_F(ClassicTest, StayingFiveMinutesSendsTheWinEventThenAndLeavingLaterSendsNothingMore) {
  Open(0, false);
  // One second short of the five minutes; the next 1.5 s carry the clock across 300 s.
  engine.RunSeconds(299);
  EXPECT_EQ(Events("complete_level_0"), 0u);
  EXPECT_EQ(PlayerPrefsSave::level(), 0);
  engine.RunSeconds(1.5);
  EXPECT_EQ(Events("complete_level_0"), 1u);
  EXPECT_EQ(PlayerPrefsSave::level(), 1);
  EXPECT_TRUE(manager->isLogEventWin);

  // The win has been reported, so leaving must not count a second one: the level stays at 1 and no
  // event for level 1 goes out. The ad event for leaving is still sent once.
  manager->BackToHome();
  engine.RunFrames(2);
  EXPECT_EQ(PlayerPrefsSave::level(), 1);
  EXPECT_EQ(Events("complete_level_1"), 0u);
  EXPECT_EQ(Events("af_inters_ad_eligible"), 1u);
}

TEST_F(ClassicTest, LeavingAfterTenSecondsSendsTheWinEventOnceAtTheBackButton) {
  Open(0, false);
  engine.RunSeconds(10);
  ASSERT_TRUE(Click("backBtn"));
  manager->BackToHome();  // pressed again before the scene switch
  EXPECT_EQ(Events("complete_level_0"), 1u);
  EXPECT_EQ(PlayerPrefsSave::level(), 1);
  // The mark under the event's own name is what keeps the same level from being reported again
  // later.
  EXPECT_EQ(engine.Store().GetString("complete_level_0"), "1");
  EXPECT_FALSE(manager->startTime);
  engine.RunSeconds(300);  // the timer stopped with the first press
  EXPECT_EQ(PlayerPrefsSave::level(), 1);
}

struct WinCase {
  int won;              // PlayerPrefsSave::level before
  bool reportedBefore;  // "complete_level_" + won already stored
  size_t attributionEvents;
};

class WinEventTest : public ClassicTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinEventTest, TheAttributionEventGoesOutOncePerInstallForTheFirstTwentyLevels) {
  const WinCase c = GetParam();
  PlayerPrefsSave::level(c.won);
  // The same key the manager writes when it reports a level, so this stands for an earlier report.
  if (c.reportedBefore) engine.Store().SetString("complete_level_" + std::to_string(c.won), "1");
  Open(0, false);
  manager->LogEventAnalytics();
  EXPECT_EQ(Events("complete_level_" + std::to_string(c.won)), c.attributionEvents);
  // The level goes up by one in each case, whether or not an attribution event was sent.
  EXPECT_EQ(PlayerPrefsSave::level(), c.won + 1);
  // Levels up to and including 20 have the mark afterwards, set now or before; for 21 nothing is
  // stored.
  EXPECT_EQ(engine.Store().HasKey("complete_level_" + std::to_string(c.won)), c.won <= 20);
}

// 20 and 21 sit on either side of the limit, and level 5 is tried with and without an earlier
// report.
INSTANTIATE_TEST_SUITE_P(Levels, WinEventTest,
                         ::testing::Values(WinCase{5, false, 1}, WinCase{5, true, 0}, WinCase{20, false, 1},
                                           WinCase{21, false, 0}, WinCase{0, false, 1}));

TEST_F(ClassicTest, LevelFiveIsReportedOnlyTheFirstTimeItIsWonOnTheDevice) {
  PlayerPrefsSave::level(5);
  Open(0, false);
  manager->LogEventAnalytics();
  PlayerPrefsSave::level(5);  // won again later (the count is shared with the drink-making mode)
  // Opens a new screen in the same engine, so the store keeps the mark from the first win while
  // the manager is loaded again.
  Open(1, false);
  manager->LogEventAnalytics();
  EXPECT_EQ(Events("complete_level_5"), 1u);
}

// --- the glass ------------------------------------------------------------------------

TEST_F(ClassicTest, TheLevelsGlassIsShownAloneAndChoosingAnotherEmptiesTheGlass) {
  Open(3, false);  // level 3 has glass 3
  engine.RunFrames(1);
  GlassManager* glasses = GlassManager::Instance();
  ASSERT_NE(glasses, nullptr);
  for (size_t j = 0; j < glasses->glassList.size(); ++j) EXPECT_EQ(glasses->glassList[j]->ActiveSelf(), j == 3) << j;
  EXPECT_FLOAT_EQ(glasses->scale, 1.5f);
  manager->SpawnComponent(0);
  manager->SpawnComponent(4);
  // Set by hand, with no water poured, so that the 0 below must come from changing the glass.
  manager->CountWater = 12;
  ASSERT_EQ(manager->componentOptions.size(), 2u);
  glasses->SetGlassByIndex(0);
  engine.RunFrames(1);
  EXPECT_TRUE(manager->componentOptions.empty());
  EXPECT_EQ(manager->CountWater, 0);
  EXPECT_TRUE(glasses->glassList[0]->ActiveSelf());
  EXPECT_FALSE(glasses->glassList[3]->ActiveSelf());
  // Glass 0 has scale 1 where glass 3 had 1.5, so the scale must follow the choice.
  EXPECT_FLOAT_EQ(glasses->scale, 1);
  EXPECT_EQ(manager->GetRendererGlass(0).size(), 2u);
}

TEST_F(ClassicTest, ADropTouchingACatchAreaHasATenthOfASecondLeft) {
  Open(0, false);
  GameObject* drop = GameObject::Create("drop");
  drop->Tag("Metaball_liquid");
  auto* liquid = drop->AddComponent<platform::LiquidDrop>();
  GameObject* low = Object("refillCatch");
  GameObject* high = Object("refillCatch2");
  // Neither a catch area nor a drop, so it serves for both cases in which nothing may happen.
  GameObject* other = GameObject::Create("counter");
  manager->CollisionCheck(*drop, *other);
  EXPECT_FALSE(liquid->HasLifetimeLimit());
  manager->CollisionCheck(*drop, *high);
  EXPECT_FLOAT_EQ(liquid->RemainingLifetime(), 0.1f);
  // Reset to 5 so that the next 0.1 can come just from the other catch area, and the last check
  // can show an untouched value.
  liquid->RemainingLifetime(5);
  manager->CollisionCheck(*drop, *low);
  EXPECT_FLOAT_EQ(liquid->RemainingLifetime(), 0.1f);
  liquid->RemainingLifetime(5);
  manager->CollisionCheck(*other, *low);  // not a drop
  EXPECT_FLOAT_EQ(liquid->RemainingLifetime(), 5);
}

TEST_F(ClassicTest, TheLastDropGoneShowsTheOkPanelOnceAndItsButtonHidesIt) {
  Open(0, false);
  manager->CountWater = 2;
  manager->SubWater();
  // One drop is still counted, and a full second passes without the panel.
  engine.RunSeconds(1);
  EXPECT_FALSE(Shown("popupOk"));
  // This call brings the count to 0; the extra one after it must not disturb the panel, which is
  // up within 0.6 s.
  manager->SubWater();
  manager->SubWater();  // a drop more than was counted
  engine.RunSeconds(0.6);
  EXPECT_TRUE(Shown("popupOk"));
  // Rotation sounds are held back while the panel is open and allowed again once its button has
  // closed it.
  EXPECT_FALSE(Scrips::V2::Rotate::Instance()->CanPlaySound);
  ASSERT_TRUE(Click("btnOk"));
  EXPECT_FALSE(Shown("popupOk"));
  EXPECT_FALSE(manager->isShow);
  EXPECT_TRUE(Scrips::V2::Rotate::Instance()->CanPlaySound);
}

}  // namespace
}  // namespace classic_testing
