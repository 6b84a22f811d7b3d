// Topping panels and buttons: the 0.7-s gate, the record, the release point,
// locks and the tutorial hand.
#include <algorithm>

#include "collection/save_data.h"
#include "core/event_dispatcher.h"
#include "gameplay/button_topping.h"
#include "gameplay/topping_panel.h"
#include "platform/core/resources.h"
#include "platform/ui/rect_transform.h"  // before scroll_rect.h, which needs it
#include "platform/ui/scroll_rect.h"
#include "tests/support/drink_scene.h"
#include "tests/support/log_capture.h"

namespace drink_test {
namespace {

using Scrips::V2::ButtonTopping;
using Scrips::V2::SaveData;

// A drop leaves two traces that these tests compare: a piece under the drop node and a path in the
// saved record. A press that is ignored or locked must leave neither.
class ToppingTest : public DrinkScene {
 protected:
  // A panel made from its template, with its buttons built.
  platform::GameObject* Panel(const std::string& name) {
    platform::Template* t = engine.GetResources().Load("UIPrefabs/GroupButton/" + name);
    EXPECT_NE(t, nullptr) << name;
    platform::GameObject* panel = engine.GetResources().Instantiate(*t, root);
    Frames(2);  // the panel builds its buttons when it starts, and they bind their presses when they start
    return panel;
  }
  static platform::GameObject* Node(platform::GameObject* panel) { return panel->FindChild("content"); }
  // Gives nullptr when the panel has no item of that id, and Press needs a real button.
  static ButtonTopping* Button(platform::GameObject* panel, const std::string& id) {
    platform::GameObject* b = Node(panel)->FindChild(id);
    return b ? b->GetComponent<ButtonTopping>() : nullptr;
  }
  static void Press(ButtonTopping* b) { b->btnTopping->OnClick().Invoke(); }
  // Refers to the live list, so a later call or a kept reference shows the drops made since.
  const std::vector<std::string>& Record() const { return SaveData::Instance().infoCup.listToppings; }
  // Counts the children of the drop node, so it holds as a count of drops only while no piece is
  // removed.
  size_t Pieces() const { return drop->ChildCount(); }
};

TEST_F(ToppingTest, APressWithinTheGateOfADropIsIgnoredAndOneAfterItDropsAgain) {
  FinishTutorial(true);
  ButtonTopping* heart = Button(Panel("GroupButtonCandy"), "Candy_Heart");
  ASSERT_NE(heart, nullptr);
  Press(heart);
  EXPECT_EQ(Pieces(), 1u);
  // The flag is true while the gate is closed, from the drop until 0.7 s later.
  EXPECT_TRUE(heart->_isSpawn);
  Seconds(0.3);
  // An ignored press must not restart the gate. If this one at 0.3 s did, the gate would stay
  // closed until 1.0 s and the press at 0.71 s would drop nothing.
  Press(heart);
  Seconds(0.35);  // 0.65 s after the drop: still closed
  Press(heart);
  EXPECT_EQ(Pieces(), 1u);
  EXPECT_EQ(Record().size(), 1u);
  Seconds(0.06);  // past 0.7 s
  EXPECT_FALSE(heart->_isSpawn);
  Press(heart);
  EXPECT_EQ(Pieces(), 2u);
  EXPECT_EQ(Record(), (std::vector<std::string>{"Topping/Candy_Heart", "Topping/Candy_Heart"}));
}

TEST_F(ToppingTest, EveryDropAppendsItsTemplatePathInDropOrderAndTheGateIsPerButton) {
  FinishTutorial(true);
  platform::GameObject* candy = Panel("GroupButtonCandy");
  platform::GameObject* ice = Panel("GroupButtonIce");
  Press(Button(candy, "Candy_Heart"));
  Press(Button(ice, "Ice_Cube"));  // another button drops at the same time
  Press(Button(candy, "Candy_Star"));
  // Long enough to reopen the gate of Candy_Heart, which is pressed a second time. The three
  // presses before had no time between them, so they pass only because each button has its own
  // gate.
  Seconds(0.75);
  Press(Button(candy, "Candy_Heart"));
  EXPECT_EQ(Record(), (std::vector<std::string>{"Topping/Candy_Heart", "Topping/Ice_Cube", "Topping/Candy_Star",
                                                "Topping/Candy_Heart"}));
  ASSERT_EQ(Pieces(), 4u);
  // Every recorded path loads the piece it was dropped from again.
  for (const std::string& path : Record()) EXPECT_NE(engine.GetResources().Load("UIPrefabs/" + path), nullptr) << path;
  // Children stand in drop order, the same order as the record, so child i belongs to path i.
  EXPECT_EQ(drop->Child(0)->Name(), "Candy_Heart");
  EXPECT_EQ(drop->Child(1)->Name(), "Ice_Cube");
}

TEST_F(ToppingTest, PiecesAreReleasedWithinAThirdOfAUnitOfTheReleasePointAndFall) {
  FinishTutorial(true);
  ButtonTopping* pearl = Button(Panel("GroupButtonPearl"), "Pearl_Tapioca");
  const platform::Vec3 p = spawn->GetTransform().Position();
  // Both extremes start at the release point, so each can only move outwards as pieces land to its
  // side.
  float lowest = p.x, highest = p.x;
  for (int i = 0; i < 30; ++i) {
    Press(pearl);
    // A new piece is appended, so the last child is the one just dropped.
    platform::GameObject* piece = drop->Child(drop->ChildCount() - 1);
    const platform::Vec3 at = piece->GetTransform().Position();
    EXPECT_GE(at.x, p.x - ButtonTopping::kReleaseSpread);
    EXPECT_LE(at.x, p.x + ButtonTopping::kReleaseSpread);
    EXPECT_FLOAT_EQ(at.y, p.y);
    // The piece lies at z 0 and does not take its z from the release point.
    EXPECT_FLOAT_EQ(at.z, 0);
    lowest = std::min(lowest, at.x);
    highest = std::max(highest, at.x);
    // Past the 0.7 s gate, so the next press in the loop counts, and also time enough for the
    // piece to fall.
    Seconds(0.72);
    EXPECT_LT(piece->GetTransform().Position().y, p.y) << "the piece falls";
  }
  // Guards against a fixed release point, which would pass the range checks above. If draws are
  // even over a third of a unit to either side, a piece passes 0.2 on a given side one time in
  // five, so thirty pieces all miss it with a chance of 0.8 to the 30th, about one in a thousand.
  EXPECT_LT(lowest, p.x - 0.2f);
  EXPECT_GT(highest, p.x + 0.2f);
}

TEST_F(ToppingTest, AnAdLockedToppingIsUnlockedByTheRewardAndDropsOnlyOnTheNextPress) {
  FinishTutorial(true);
  ButtonTopping* swirl = Button(Panel("GroupButtonCandy"), "Candy_Swirl");
  ASSERT_EQ(swirl->lockState, Scrips::V2::Item::LockState::LockAd);
  EXPECT_TRUE(swirl->lockAdImage->ActiveSelf());
  Press(swirl);
  // No frame runs between the press and this check, so the reward has to arrive within the press
  // itself.
  EXPECT_EQ(swirl->lockState, Scrips::V2::Item::LockState::UnLock);
  EXPECT_FALSE(swirl->lockAdImage->ActiveSelf());
  // The unlock is stored under the item's own id.
  EXPECT_TRUE(engine.Store().HasKey("Candy_Swirl"));
  EXPECT_EQ(Pieces(), 0u);
  EXPECT_TRUE(Record().empty());
  // The item is now unlocked, so this press goes on to drop a piece and record it.
  Press(swirl);
  EXPECT_EQ(Pieces(), 1u);
  EXPECT_EQ(Record(), std::vector<std::string>{"Topping/Candy_Swirl"});
}

TEST_F(ToppingTest, ATimeLockedToppingTellsItsWaitAndDropsNothing) {
  FinishTutorial(true);
  ButtonTopping* bean = Button(Panel("GroupButtonCandy"), "Candy_Bean");
  ASSERT_EQ(bean->lockState, Scrips::V2::Item::LockState::LockTime);
  // Created after the panel, so it holds only what is logged from the press on.
  platform::testkit::LogCapture log;
  Press(bean);
  EXPECT_TRUE(log.Has("UNLOCK AFTER " + bean->time));
  EXPECT_EQ(Pieces(), 0u);
  EXPECT_TRUE(Record().empty());
}

// One topping tab. panelIndex is the number that the tutorial event carries for it, and ice is
// what IsIce() should report for the tab's first item.
struct PanelCase {
  const char* templateName;
  const char* firstItem;
  int panelIndex;
  bool ice;
};

class ToppingPanelTest : public ToppingTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(ToppingPanelTest, DuringTheTutorialThePanelShowsItsFirstItemAndAPressPointsAtTheNextTab) {
  const PanelCase c = GetParam();
  FinishTutorial(false);
  platform::GameObject* panel = Panel(c.templateName);
  auto* component = Node(panel)->GetComponent<Scrips::V2::ToppingPanel>();
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(component->panelIndex, c.panelIndex);
  // The panel does not scroll vertically during the tutorial, so the first item stays where the
  // hand points.
  EXPECT_FALSE(component->scrollRect->Vertical());
  ButtonTopping* first = Button(panel, c.firstItem);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->IsIce(), c.ice);
  EXPECT_EQ(Node(panel)->Child(0), first->Owner());

  // The choice of the tab before is posted first, then the panel's own. The hand must still end on
  // this panel's first item.
  EventDispatcher::Instance().PostEvent(EventID::OnChooseButtonTutorial, int32_t{c.panelIndex - 1});
  EventDispatcher::Instance().PostEvent(EventID::OnChooseButtonTutorial, int32_t{c.panelIndex});
  // 0.55 s and then 0.65 s in total bracket the hand's wait from both sides.
  Seconds(0.55);
  EXPECT_FALSE(hand->ActiveSelf()) << "the hand waits 0.6 s";
  Seconds(0.1);
  ASSERT_TRUE(hand->ActiveSelf());
  EXPECT_EQ(HandPosition(), first->Owner()->Child(0)->GetTransform().Position());

  Press(first);
  // Candy has index 2, so the hand goes to entry 3. Ice has index 5 and leads to entry 6, the
  // index of the sticker panel.
  EXPECT_EQ(HandPosition(), EntryPosition(c.panelIndex + 1));
}

INSTANTIATE_TEST_SUITE_P(Panels, ToppingPanelTest,
                         ::testing::Values(PanelCase{"GroupButtonCandy", "Candy_Heart", 2, false},
                                           PanelCase{"GroupButtonPearl", "Pearl_Tapioca", 3, false},
                                           PanelCase{"GroupButtonFruit", "Fruit_Lemon", 4, false},
                                           PanelCase{"GroupButtonIce", "Ice_Cube", 5, true}));

TEST_F(ToppingTest, ALockedPressDuringTheTutorialStillMovesTheHand) {
  FinishTutorial(false);
  ButtonTopping* bean = Button(Panel("GroupButtonCandy"), "Candy_Bean");
  // No tab event is posted and no time passes, so it is the press that shows the hand and moves it
  // to entry 3, one past Candy's index 2, although the item is locked.
  Press(bean);
  EXPECT_TRUE(hand->ActiveSelf());
  EXPECT_EQ(HandPosition(), EntryPosition(3));
  EXPECT_EQ(Pieces(), 0u);
}

TEST_F(ToppingTest, AfterTheTutorialPanelsScrollAndLeaveTheHandAlone) {
  FinishTutorial(true);
  // Taken before the panel exists, so any difference afterwards is the panel's own listener.
  const size_t before = EventDispatcher::Instance().ListenerCount(EventID::OnChooseButtonTutorial);
  platform::GameObject* panel = Panel("GroupButtonPearl");
  EXPECT_EQ(EventDispatcher::Instance().ListenerCount(EventID::OnChooseButtonTutorial), before);
  EXPECT_TRUE(Node(panel)->GetComponent<Scrips::V2::ToppingPanel>()->scrollRect->Vertical());
  Press(Button(panel, "Pearl_Tapioca"));
  // Carries the Pearl panel's own index, the one that would bring up the hand during the tutorial.
  // A full second is well past the hand's wait.
  EventDispatcher::Instance().PostEvent(EventID::OnChooseButtonTutorial, int32_t{3});
  Seconds(1);
  EXPECT_FALSE(hand->ActiveSelf());
}

TEST_F(ToppingTest, APanelThatRegisteredForTheTutorialRemovesItWhenSwitchedOffEvenAfterTheTutorialEnded) {
  FinishTutorial(false);
  const size_t before = EventDispatcher::Instance().ListenerCount(EventID::OnChooseButtonTutorial);
  platform::GameObject* panel = Panel("GroupButtonIce");
  EXPECT_EQ(EventDispatcher::Instance().ListenerCount(EventID::OnChooseButtonTutorial), before + 1);
  // The tutorial ends between registering and switching off. A panel that asked the tutorial flag
  // when switched off would skip the removal and leave its listener behind.
  FinishTutorial(true);
  panel->SetActive(false);
  EXPECT_EQ(EventDispatcher::Instance().ListenerCount(EventID::OnChooseButtonTutorial), before);
}

}  // namespace
}  // namespace drink_test
