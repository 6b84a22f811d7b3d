/*
 * Checks how cups and taps are locked and unlocked, first on the stored values alone and then
 * through the real buttons of the gameplay scene. The engine's store carries the state: a key with
 * an item's name means it is unlocked, and the first opening time gives the time locks one common
 * deadline a day later. A button takes its lock state and waiting text when its panel is built, so
 * the scene tests write the first opening time before they open the scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "collection/save_data.h"
#include "core/first_open_time.h"
#include "gameplay/button_cup.h"
#include "gameplay/button_water.h"
#include "gameplay/item.h"
#include "gameplay_scene_test.h"
#include "platform/core/engine.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace gameplay_testing {
namespace {

using Scrips::V2::FirstOpenTime;
using Scrips::V2::Item;
using LockState = Scrips::V2::Item::LockState;
using platform::LocalDateTime;

// The store tests start at this moment and move the clock by hand, so the expected waits can be
// exact to the second.
const LocalDateTime kNow{2026, 3, 1, 10, 0, 0};

// Gives each store test its own engine with a clock that the test controls, and no scene.
class ItemStoreTest : public ::testing::Test {
 protected:
  ItemStoreTest() {
    platform::Log::SetMinimumLevel(platform::LogLevel::Error);
    auto manualClock = std::make_unique<platform::ManualLocalClock>(kNow);
    // The pointer is taken before the move, because the engine owns the clock afterwards. It must
    // not be used once the engine has been given another clock.
    clock = manualClock.get();
    engine.SetClock(std::move(manualClock));
  }
  // The minimum level is shared by the whole process, so it is put back for the tests that follow.
  ~ItemStoreTest() override { platform::Log::SetMinimumLevel(platform::LogLevel::Info); }
  platform::Engine engine;
  platform::ManualLocalClock* clock = nullptr;
};

TEST_F(ItemStoreTest, TheCurrentLockStateFollowsTheFirstStateAndTheStoredKey) {
  struct Case {
    LockState first;
    std::optional<int> stored;  // the value under the item's key, if any
    LockState now;
  };
  // Only the presence of the key matters, not its value: 0, 1 and 7 all unlock. Without a key the
  // item keeps its first state.
  const Case cases[] = {
      {LockState::UnLock, std::nullopt, LockState::UnLock},
      {LockState::UnLock, 0, LockState::UnLock},
      {LockState::LockAd, std::nullopt, LockState::LockAd},
      {LockState::LockAd, 0, LockState::UnLock},
      {LockState::LockAd, 1, LockState::UnLock},
      {LockState::LockTime, std::nullopt, LockState::LockTime},
      {LockState::LockTime, 7, LockState::UnLock},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.first)) +
                 (c.stored ? " with key " + std::to_string(*c.stored) : " without key"));
    // Clears the key of the case before, which would otherwise unlock the next one.
    engine.Store().DeleteAll();
    if (c.stored) engine.Store().SetInt("Thing", *c.stored);
    Item item;
    // The tested item stands second, behind one that is ad-locked, so taking the state from the
    // wrong place in the list would show up in the cases that expect something else.
    item.nameItems = {"Other", "Thing"};
    item.isFirstLock = {LockState::LockAd, c.first};
    EXPECT_EQ(item.IsLockNow("Thing"), c.now);
  }
}

TEST_F(ItemStoreTest, TwoCataloguesSharingANameShareTheUnlock) {
  Item cups, taps;
  cups.nameItems = {"Shared"};
  cups.isFirstLock = {LockState::LockAd};
  taps.nameItems = {"Shared"};
  taps.isFirstLock = {LockState::LockTime};
  // Unlocking goes by name alone and names no catalogue. Doing it twice leaves the same stored 0,
  // so a repeated unlock does no harm.
  Item::SetUnLock("Shared");
  Item::SetUnLock("Shared");
  EXPECT_EQ(engine.Store().GetInt("Shared", -1), 0);
  EXPECT_EQ(cups.IsLockNow("Shared"), LockState::UnLock);
  EXPECT_EQ(taps.IsLockNow("Shared"), LockState::UnLock);
}

TEST_F(ItemStoreTest, WaitingTextIsHoursAndMinutesWithoutLeadingZeros) {
  struct Case {
    int64_t seconds;
    const char* text;
  };
  // Seconds are cut off, not rounded, and 24 hours do not roll over into a day. For -90 s, integer
  // division rounds towards zero: -90 / 3600 is 0 hours and -90 / 60 is -1 minute, hence "0H-1M".
  for (const Case& c : {Case{3 * 3600 + 7 * 60 + 59, "3H7M"}, Case{9 * 60 + 30, "0H9M"}, Case{59, "0H0M"},
                        Case{23 * 3600 + 59 * 60, "23H59M"}, Case{24 * 3600, "24H0M"}, Case{-90, "0H-1M"}})
    EXPECT_EQ(Item::TimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(ItemStoreTest, FirstOpenTimeIsReadInEitherFormAndWrittenLocaleFree) {
  struct Case {
    const char* stored;
    std::optional<LocalDateTime> read;
  };
  // Both readable forms give the same value, and 12 AM must become hour 0, not 12. Text in another
  // form reads as no value rather than as a wrong date.
  const Case cases[] = {
      {"2026-02-28T18:05:09", LocalDateTime{2026, 2, 28, 18, 5, 9}},
      {"2/28/2026 6:05:09 PM", LocalDateTime{2026, 2, 28, 18, 5, 9}},  // earlier versions' default format
      {"2/28/2026 12:00:00 AM", LocalDateTime{2026, 2, 28, 0, 0, 0}},
      {"28.02.2026 18:05:09", std::nullopt},  // another locale's format
      {"", std::nullopt},
      {"tomorrow", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    engine.Store().SetString(FirstOpenTime::kKey, c.stored);
    const auto read = FirstOpenTime::Read();
    ASSERT_EQ(read.has_value(), c.read.has_value());
    if (read) {
      EXPECT_EQ(*read, *c.read);
    }
  }
  // Writing uses only the ISO form, so a value once stored here can be read back whatever the
  // locale.
  FirstOpenTime::Store({2026, 2, 28, 18, 5, 9});
  EXPECT_EQ(engine.Store().GetString(FirstOpenTime::kKey), "2026-02-28T18:05:09");
}

TEST_F(ItemStoreTest, TheSharedDeadlineIsADayAfterTheFirstOpening) {
  engine.Store().SetString(FirstOpenTime::kKey, "2/28/2026 10:09:30 AM");  // 23 h 50 min 30 s ago
  // The deadline is March 1 at 10:09:30 and the clock stands at 10:00:00, which leaves 570 s. The
  // item's name does not change the result.
  EXPECT_EQ(Item::CheckTime("a"), 9 * 60 + 30);
  EXPECT_EQ(Item::CheckTime("b"), Item::CheckTime("a"));
  clock->Set({2026, 3, 1, 10, 9, 31});
  // One second past the deadline gives -1: the result goes below zero instead of stopping there.
  EXPECT_EQ(Item::CheckTime("a"), -1);
}

TEST_F(ItemStoreTest, AnUnreadableFirstOpenTimeIsNotExpiredAndIsRepaired) {
  for (const char* stored : {"28.02.2026 18:05:09", ""}) {
    SCOPED_TRACE(stored);
    engine.Store().SetString(FirstOpenTime::kKey, stored);
    // The call has a side effect: it finds no usable time, stores the present one and returns the
    // full delay. The later call then measures from that stored time, which is why an hour on it
    // returns 3600 less.
    EXPECT_EQ(Item::CheckTime("x"), Item::kUnlockDelaySeconds) << "the locks run their day from now";
    EXPECT_EQ(engine.Store().GetString(FirstOpenTime::kKey), kNow.ToIsoString());
    clock->Set(kNow.AddSeconds(3600));
    EXPECT_EQ(Item::CheckTime("x"), Item::kUnlockDelaySeconds - 3600) << "and then they count down";
    // Back to the start, so that the second unreadable text is also repaired at kNow.
    clock->Set(kNow);
  }
  // A missing key is treated like an unreadable one.
  engine.Store().DeleteKey(FirstOpenTime::kKey);
  EXPECT_EQ(Item::CheckTime("x"), Item::kUnlockDelaySeconds);
}

// The lock flow on the cup panel's real buttons.
class ItemButtonTest : public GameplaySceneTest {
 protected:
  // The first opening `ago` seconds before the scene opens.
  void OpenedAgo(int64_t ago) {
    // Call this before Open(), as the panel works out its locks while it is built. A negative
    // `ago` puts the first opening in the future.
    engine.Store().SetString(FirstOpenTime::kKey, engine.Clock().Now().AddSeconds(-ago).ToIsoString());
  }
  Scrips::V2::ButtonCup* Cup(const std::string& name) {
    return Component<Scrips::V2::ButtonCup>("GroupButtonCup/content/" + name);
  }
  bool Badge(Scrips::V2::ItemButton* b, bool ad) { return (ad ? b->lockAdImage : b->lockTimeImage)->ActiveSelf(); }
  // Whether some message on screen reads `text`.
  bool MessageShown(const std::string& text) {
    bool shown = false;
    // A std::function lets the walk call itself. It turns back at an inactive object, so a hidden
    // message with the right text does not count as shown.
    std::function<void(platform::GameObject&)> walk = [&](platform::GameObject& o) {
      if (!o.ActiveInHierarchy()) return;
      if (auto* label = o.GetComponent<platform::ui::Label>(); label && label->Text() == text) shown = true;
      for (size_t i = 0; i < o.ChildCount(); ++i) walk(*o.Child(i));
    };
    engine.ForEachRoot(walk);
    return shown;
  }
};

TEST_F(ItemButtonTest, ATimeLockShowsTheWaitFixedWhenThePanelWasBuilt) {
  // This leaves 570 s of the day, which the panel turns into "0H9M".
  OpenedAgo(24 * 3600 - (9 * 60 + 30));
  Open();
  RunUntil([&] { return game->IsStep1(); });
  Scrips::V2::ButtonCup* goblet = Cup("CupGoblet");
  ASSERT_NE(goblet, nullptr);
  EXPECT_EQ(goblet->lockState, LockState::LockTime);
  EXPECT_TRUE(Badge(goblet, false));
  EXPECT_FALSE(Badge(goblet, true));
  EXPECT_EQ(goblet->time, "0H9M");
  // Taking 150 s off the 570 s leaves 7 minutes, yet the message below must still say 9.
  engine.RunSeconds(150);  // the text does not count down
  // Counted before the press, so requests made while the scene opened do not matter.
  const size_t ads = AdRequests();
  goblet->SpawnCup(goblet->id);
  engine.RunFrames(1);
  EXPECT_TRUE(MessageShown("UNLOCK AFTER 0H9M"));
  EXPECT_EQ(AdRequests(), ads) << "a locked cup asks for no ad";
  EXPECT_EQ(game->TransCupSpawn()->FindChild("CupGoblet"), nullptr);
}

TEST_F(ItemButtonTest, ADayAfterTheFirstOpeningTimeLocksAreGoneForGood) {
  // One second past the deadline is enough for the time lock to be lifted when the panel is built.
  OpenedAgo(24 * 3600 + 1);
  Open();
  engine.RunFrames(1);
  Scrips::V2::ButtonCup* goblet = Cup("CupGoblet");
  ASSERT_NE(goblet, nullptr);
  EXPECT_EQ(goblet->lockState, LockState::UnLock);
  EXPECT_FALSE(Badge(goblet, false));
  // The stored key makes the unlock last: with it in place, the first opening time no longer
  // decides, as the second opening below shows.
  EXPECT_TRUE(engine.Store().HasKey("CupGoblet"));
  // The clock set back before the first opening does not lock it again.
  OpenedAgo(-3600);
  Open();
  engine.RunFrames(1);
  EXPECT_EQ(Cup("CupGoblet")->lockState, LockState::UnLock);
  EXPECT_EQ(Cup("CupBubble")->lockState, LockState::LockAd) << "ad locks do not expire";
}

TEST_F(ItemButtonTest, AnAdLockedItemIsUnlockedByTheRewardAndUsedOnTheNextPress) {
  OpenedAgo(60);
  Open();
  RunUntil([&] { return game->IsStep1(); });
  Scrips::V2::ButtonCup* tall = Cup("CupTall");
  ASSERT_NE(tall, nullptr);
  ASSERT_EQ(tall->lockState, LockState::LockAd);
  ASSERT_TRUE(Badge(tall, true));
  // The first press goes to the reward and puts no cup on the table. Only the second press, with
  // the lock gone, spawns it.
  tall->SpawnCup(tall->id);
  engine.RunFrames(2);
  EXPECT_EQ(Events("af_rewarded_ad_eligible"), 1u);
  EXPECT_EQ(Events(kAdEligible), 0u) << "the press only unlocks";
  EXPECT_EQ(tall->lockState, LockState::UnLock);
  EXPECT_FALSE(Badge(tall, true));
  EXPECT_EQ(engine.Store().GetInt("CupTall", -1), 0);
  EXPECT_EQ(game->TransCupSpawn()->FindChild("CupTall"), nullptr);
  tall->SpawnCup(tall->id);
  engine.RunFrames(1);
  EXPECT_EQ(Events(kAdEligible), 1u);
  EXPECT_NE(game->TransCupSpawn()->FindChild("CupTall"), nullptr);
}

TEST_F(ItemButtonTest, TapsTakeTheirLocksFromThePanelAndShareTheFlow) {
  OpenedAgo(60);
  OpenAndPressDone();
  // The states by tap number, Water0 to Water5; Water4 is the time-locked one held below.
  const LockState expected[] = {LockState::UnLock, LockState::UnLock,   LockState::UnLock,
                                LockState::LockAd, LockState::LockTime, LockState::LockAd};
  for (int i = 0; i < 6; ++i) {
    auto* tap = Component<Scrips::V2::ButtonWater>("GroupButtonWater/content/Water" + std::to_string(i));
    ASSERT_NE(tap, nullptr) << i;
    EXPECT_EQ(tap->lockState, expected[i]) << i;
  }
  // A time-locked tap neither pours nor vibrates, and its release records nothing.
  // It sits in the second row, which the panel shows when scrolled down.
  auto* panel = Component<platform::ui::ScrollRect>("GroupButtonWater");
  ASSERT_NE(panel, nullptr);
  // Position 0 is the bottom of the list. Without scrolling there, the hold would not reach
  // Water4.
  panel->VerticalNormalizedPosition(0);
  engine.RunFrames(1);
  Hold("Water4", 0.8);
  EXPECT_TRUE(vibration->Calls().empty());
  // With 60 s gone, 86340 s remain, exactly 23 h 59 min; one second less would read "23H58M".
  EXPECT_TRUE(MessageShown("UNLOCK AFTER 23H59M"));
  EXPECT_TRUE(Scrips::V2::SaveData::Instance().infoCup.listDropUsed.empty());
}

}  // namespace
}  // namespace gameplay_testing
