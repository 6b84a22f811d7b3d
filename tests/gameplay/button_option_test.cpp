/*
 * Checks when the seven tabs react and what a press does. The tests move the scene through its
 * steps with Done, the ToppingAndStickerStep event and Finish, then press a tab or call GoToPanel
 * directly. Vibration calls, the number of ad requests and the current panel serve as evidence: an
 * accepted press changes them, a refused one must leave all three alone.
 */
#include "gameplay/button_option.h"

#include <gtest/gtest.h>

#include <string>

#include "core/event_dispatcher.h"
#include "gameplay/check_win.h"
#include "gameplay_scene_test.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/paged_panel_control.h"

namespace gameplay_testing {
namespace {

using Scrips::V2::ButtonOption;

// The tests rely on this order: index 0 is open from the start, index 1 opens with Done, and 2 to
// 6 wait for ToppingAndStickerStep.
constexpr const char* kTabs[] = {"tabCup", "tabWater", "tabCandy", "tabPearl", "tabFruit", "tabIce", "tabSticker"};

class ButtonOptionTest : public GameplaySceneTest {
 protected:
  ButtonOption* Tab(int index) { return Component<ButtonOption>(kTabs[index]); }
  bool Veiled(int index) { return Tab(index)->objBtnOff->ActiveSelf(); }
  int CurrentPanel() { return game->pagedPanel->CurrentPanel(); }
};

TEST_F(ButtonOptionTest, TabsUnlockWithTheirSteps) {
  Open();
  engine.RunFrames(2);
  // Before Done: only the cup tab is open, and even it does nothing.
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(kTabs[i]);
    EXPECT_EQ(Tab(i)->IsOn(), i == 0);
    EXPECT_EQ(Veiled(i), i != 0);
  }
  // The scene needs some time before IsStep1 holds, so Done is handled only after that.
  RunUntil([&] { return game->IsStep1(); });
  game->HandleButtonDone();
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(kTabs[i]);
    EXPECT_EQ(Tab(i)->IsOn(), i <= 1) << "water-step tabs open on WaterStep";
  }
  // Posting the event directly opens the remaining tabs without having to pour up to the fill
  // line.
  EventDispatcher::Instance().PostEvent(EventID::ToppingAndStickerStep);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(kTabs[i]);
    EXPECT_TRUE(Tab(i)->IsOn());
    EXPECT_FALSE(Veiled(i));
  }
}

TEST_F(ButtonOptionTest, PressesBeforeTheWaterStepDoNothingAtAll) {
  Open();
  RunUntil([&] { return game->IsStep1(); });
  engine.RunFrames(2);
  // Counted just before the presses, so requests made while the scene opened do not matter.
  const size_t ads = AdRequests();
  for (const char* tab : {"tabCup", "tabWater", "tabCandy"}) {
    SCOPED_TRACE(tab);
    // Click must succeed, so the silence checked below is the tab's refusal and not a press that
    // missed.
    ASSERT_TRUE(Click(tab));
    Component<ButtonOption>(tab)->GoToPanel();  // even a direct call is refused
  }
  EXPECT_TRUE(vibration->Calls().empty());
  EXPECT_EQ(AdRequests(), ads);
  EXPECT_EQ(CurrentPanel(), 0);
}

TEST_F(ButtonOptionTest, AStepThreeTabBeforeTheFillLineIsStillVeiled) {
  OpenAndPressDone();
  engine.RunSeconds(0.5);
  const size_t ads = AdRequests();
  ASSERT_TRUE(Click("tabCandy"));
  EXPECT_TRUE(Veiled(2));
  EXPECT_TRUE(vibration->Calls().empty());
  EXPECT_EQ(AdRequests(), ads);
  // Done has already moved the panel to 1, and the refused press leaves it there.
  EXPECT_EQ(CurrentPanel(), 1);
}

TEST_F(ButtonOptionTest, ATabPagesToItsPanelAndHighlightsItself) {
  OpenAndPressDone();
  engine.RunSeconds(0.5);
  const size_t ads = AdRequests();
  ASSERT_TRUE(Click("tabCup"));
  // One accepted press gives a single vibration of 30 and one ad request, and pages from panel 1
  // back to 0.
  EXPECT_EQ(vibration->Calls(), (std::vector<int>{30}));
  EXPECT_EQ(AdRequests(), ads + 1);
  EXPECT_EQ(CurrentPanel(), 0);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Tab(i)->chosen->ActiveSelf(), i == 0) << kTabs[i];
  EXPECT_FALSE(Shown("btnRemove")) << "outside step 3 the tabs leave Remove alone";
}

TEST_F(ButtonOptionTest, InStepThreeTheCupTabSwapsRemoveForFinish) {
  struct Case {
    const char* tab;
    bool fillLineReached;
    bool removeShown;
    bool finishShown;
  };
  const Case cases[] = {
      {"tabCup", true, false, true},
      {"tabCup", false, false, false},
      {"tabWater", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tab) + (c.fillLineReached ? " after the fill line" : " before the fill line"));
    // The scene is opened again for each case, so button states from the row before do not carry
    // over.
    OpenAndPressDone();
    EventDispatcher::Instance().PostEvent(EventID::ToppingAndStickerStep);
    Scrips::V2::CheckWin::Instance().CheckStep1(c.fillLineReached);
    // Remove starts as the opposite of what is expected, so the check passes only if the tab
    // really switched it. In the first row it starts shown and must end hidden.
    game->btnRemove->Owner()->SetActive(!c.removeShown);
    game->btnFinish->Owner()->SetActive(false);
    engine.RunSeconds(0.5);
    Component<ButtonOption>(c.tab)->GoToPanel();
    EXPECT_EQ(Shown("btnRemove"), c.removeShown);
    EXPECT_EQ(Shown("btnFinish"), c.finishShown);
  }
}

TEST_F(ButtonOptionTest, NoTabWorksWhileTheDrinkIsBeingFinished) {
  OpenAndPressDone();
  game->HandleButtonFinish();
  const size_t ads = AdRequests();
  // The cup and water tabs are already open after Done, so for them it is the finishing that
  // causes the refusal.
  for (int i = 0; i < 7; ++i) Tab(i)->GoToPanel();
  EXPECT_TRUE(vibration->Calls().empty());
  EXPECT_EQ(AdRequests(), ads);
}

}  // namespace
}  // namespace gameplay_testing
