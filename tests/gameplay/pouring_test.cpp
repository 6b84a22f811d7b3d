/*
 * Checks pouring by hand and by refill on the gameplay scene, comparing the drops from the one
 * spawner with the pours kept in SaveData. A hand pour starts when a tap is pressed and is
 * recorded on release, as a drop count and a colour in two parallel lists. A refill reads those
 * lists back and pours their entries in order, then leads on to drinking. The glass must have been
 * opened for pouring with "done" before a press lets any drop out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "collection/save_data.h"
#include "core/event_dispatcher.h"
#include "core/event_handler.h"
#include "gameplay/button_cup.h"
#include "gameplay/button_water.h"
#include "gameplay_scene_test.h"
#include "platform/liquid/drop_spawner.h"
#include "platform/liquid/liquid_drop.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace gameplay_testing {
namespace {

using Scrips::V2::SaveData;
using Scrips::V2::WaterColor;

// Shortcuts to the spawner, the taps and the record. All taps pour through the same spawner, so
// its state after a release is what the next pour starts from.
class PouringTest : public GameplaySceneTest {
 protected:
  platform::DropSpawner* Spawner() { return Component<platform::DropSpawner>("spawner"); }
  Scrips::V2::ButtonWater* Tap(int i) {
    return Component<Scrips::V2::ButtonWater>("GroupButtonWater/content/Water" + std::to_string(i));
  }
  SaveData& Record() { return SaveData::Instance(); }
};

TEST_F(PouringTest, APourOfNDropsIsRecordedAsNPlusOneInTheTapsColour) {
  OpenAndPressDone();
  int before = 0;
  // A hold of 0 s is a mere tap and still gives at least one drop, which is recorded as 2.
  for (double seconds : {0.0, 0.25, 0.9}) {
    SCOPED_TRACE(seconds);
    Hold("Water2", seconds);
    // The counter covers the whole glass, so the drops of this pour are the difference from the
    // count before it.
    const int emitted = game->CountObjWater() - before;
    before = game->CountObjWater();
    ASSERT_GE(emitted, 1) << "the first drop comes out at once";
    EXPECT_EQ(Record().infoCup.listDropUsed.back(), emitted + 1);
    EXPECT_EQ(Record().infoCup.listWaterColors.back(), Tap(2)->color);
    // The release must reset the spawner's count, or the next pour would also be charged with
    // these drops.
    EXPECT_EQ(Spawner()->EmittedCount(), 0);
    EXPECT_FALSE(Spawner()->IsEmitting());
  }
  EXPECT_EQ(Record().PourCount(), 3);
}

TEST_F(PouringTest, APressBeforeDoneDoesNotPourAndItsReleaseRecordsNothing) {
  Open();
  RunUntil([&] { return game->IsStep1(); });
  engine.RunFrames(2);
  std::vector<bool> waterPress;
  // Listens for the press event, to show that a refused press is still announced although nothing
  // pours.
  EventDispatcher::Instance().RegisterListener(
      EventID::OnWaterPress,
      EventHandler::Keyed(nullptr, "t", [&](const EventParam& p) { waterPress.push_back(p.AsBool()); }));
  Tap(0)->OnPointerDown({});
  engine.RunSeconds(0.8);
  EXPECT_EQ(Spawner()->LiveDropCount(), 0);
  EXPECT_TRUE(vibration->Calls().empty());
  Tap(0)->OnPointerUp({});
  // A single true: the press was posted, and the release added no event of its own.
  EXPECT_EQ(waterPress, (std::vector<bool>{true}));
  EXPECT_TRUE(Record().infoCup.listDropUsed.empty()) << "the glass holds nothing of it";
  EXPECT_TRUE(Record().infoCup.listWaterColors.empty());
  EXPECT_TRUE(game->IsHandDown());
}

// Presses with a second finger while a tap is held.
TEST_F(PouringTest, ATapHeldThroughAChangeOfCupOrRemoveRecordsNothingOfTheEmptiedGlass) {
  for (const char* emptiedBy : {"cup", "Remove"}) {
    SCOPED_TRACE(emptiedBy);
    OpenAndPressDone();
    Tap(0)->OnPointerDown({});
    engine.RunSeconds(0.6);
    ASSERT_GT(game->CountObjWater(), 0);
    // Both ways empty the glass while the tap is still down, so the release that follows finds
    // none of its drops left to record.
    if (std::string(emptiedBy) == "cup")
      Component<Scrips::V2::ButtonCup>("GroupButtonCup/content/CupMug")->SpawnCup("CupMug");
    else
      game->HandleButtonRemove();
    engine.RunFrames(1);
    Tap(0)->OnPointerUp({});
    EXPECT_EQ(game->CountObjWater(), 0);
    EXPECT_EQ(Record().PourCount(), 0) << "the glass holds nothing of that pour";
    EXPECT_TRUE(Record().infoCup.listWaterColors.empty());
  }
}

TEST_F(PouringTest, FinishWaitsUntilNoTapIsHeld) {
  OpenAndPressDone();
  Tap(1)->OnPointerDown({});
  engine.RunSeconds(0.6);
  // Finishing now would close the drink before the running pour is recorded, as that happens only
  // on release.
  game->HandleButtonFinish();
  engine.RunFrames(2);
  EXPECT_FALSE(game->IsFinished());
  EXPECT_FALSE(game->IsLastStep());
  Tap(1)->OnPointerUp({});
  ASSERT_EQ(Record().PourCount(), 1);
  // With the tap released the same call goes through, and it adds no pour to the record.
  game->HandleButtonFinish();
  engine.RunFrames(1);
  EXPECT_TRUE(game->IsFinished());
  EXPECT_TRUE(game->IsLastStep());
  EXPECT_EQ(Record().PourCount(), 1);
}

TEST_F(PouringTest, HoldingATapKeepsItsPanelFromScrolling) {
  OpenAndPressDone();
  auto* list = Component<platform::ui::ScrollRect>("GroupButtonWater");
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(Down("Water1"));
  // The list is switched off during the hold, so a finger that slips cannot drag it, and must be
  // on again after the release.
  EXPECT_FALSE(list->Enabled());
  EXPECT_FALSE(game->IsHandDown());
  EXPECT_TRUE(game->IsButtonPressed());
  EXPECT_TRUE(Shown("btnRemove"));
  EXPECT_FALSE(Shown("btnDone"));
  engine.RunSeconds(0.3);
  Up();
  EXPECT_TRUE(list->Enabled());
  EXPECT_TRUE(game->IsHandDown());
  EXPECT_FALSE(game->IsButtonPressed());
}

TEST_F(PouringTest, ARefillPoursEachRecordedPourAfterExactlyItsOwnDrops) {
  OpenAndPressDone();
  const std::vector<platform::Color> colours{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  // Written straight into the record, these are the exact numbers the refill must pour, 10 + 15 +
  // 8 = 33.
  const std::vector<int> counts{10, 15, 8};
  for (size_t i = 0; i < counts.size(); ++i) {
    Record().SaveDropUsed(counts[i]);
    Record().SaveWaterColors(colours[i]);
  }
  game->IsLastStep(true);  // refills only ever run once the drink is finished
  WaterColor& water = WaterColor::Instance();
  water.RefillWater(game->TransToppingSpawn(), 0);
  EXPECT_TRUE(game->IsSpawn());
  EXPECT_TRUE(game->IsButtonPressed());
  RunUntil([&] { return !game->IsButtonPressed(); }, 10);

  // Every pool place holds a drop of the pour it belongs to, in order.
  int place = 0;
  // The place runs on across the pours: 0 to 9 belong to the first, 10 to 24 to the second and 25
  // to 32 to the third. One drop too many or too few would shift the colours of those after it.
  for (size_t k = 0; k < counts.size(); ++k)
    for (int n = 0; n < counts[k]; ++n, ++place) {
      platform::LiquidDrop* drop = Spawner()->DropAt(place);
      ASSERT_NE(drop, nullptr) << "place " << place;
      EXPECT_EQ(drop->FillColor(), colours[k]) << "place " << place;
    }
  EXPECT_EQ(Spawner()->DropAt(place), nullptr) << "no drop beyond the recorded ones";
  EXPECT_EQ(game->CountObjWater(), 33);
  // The index is back at the first pour, ready for another refill.
  EXPECT_EQ(water.indexWater, 0);
  EXPECT_EQ(Spawner()->EmittedCount(), 0);
  // Then the toppings (none here) and, 1.5 s later, drinking.
  EXPECT_FALSE(game->IsSpawn());
  EXPECT_FALSE(game->IsPour());
  engine.RunSeconds(1.55);
  EXPECT_TRUE(game->IsPour());
  EXPECT_NEAR(Object("TapPile")->GetTransform().LocalPosition().y, 9, 1e-3f);
  EXPECT_GE(vibration->Calls().size(), 3u) << "each pour buzzes while it runs";
}

TEST_F(PouringTest, ARefillWithNoRecordedPoursGoesStraightToDrinking) {
  OpenAndPressDone();
  game->IsLastStep(true);
  WaterColor::Instance().RefillWater(game->TransToppingSpawn(), 0);
  EXPECT_FALSE(game->IsButtonPressed());
  EXPECT_FALSE(game->IsSpawn());
  EXPECT_EQ(Spawner()->LiveDropCount(), 0);
  // The two steps close in on the 1.5 s delay: nothing at 1.45 s, drinking at 1.55 s. It applies
  // even when there was nothing to pour.
  engine.RunSeconds(1.45);
  EXPECT_FALSE(game->IsPour());
  engine.RunSeconds(0.1);
  EXPECT_TRUE(game->IsPour());
}

TEST_F(PouringTest, PlayerPouringNeverRunsTheCompletionCallback) {
  OpenAndPressDone();
  bool called = false;
  // IsLastStep has not been set here, so the callback must stay silent even though a number of
  // drops is given.
  Spawner()->StartEmitting(3, [&] { called = true; });
  engine.RunSeconds(0.5);
  EXPECT_FALSE(called) << "only refills and replays (IsLastStep) get their callbacks";
  Spawner()->StopEmitting();
}

}  // namespace
}  // namespace gameplay_testing
