// The tutorial hands: the drink-making screen's movable hand and the
// classic mode's four steps.
#include <gtest/gtest.h>

#include <functional>

#include "content/shell/services_content.h"
#include "core/player_prefs_save.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "shell/guild.h"
#include "shell/tutorial_manager.h"

namespace {

using platform::GameObject;

// Follows one hand through showing, moving, mirroring and hiding, with each call starting from the
// state the last one left.
TEST(Guild, TheHandMovesWhileShownAndHidingTwiceChangesNothing) {
  platform::Engine engine;
  // Registration comes before AddTutorialHand, which builds the hand from this content.
  content::RegisterServicesContent(engine);
  Guild* guild = content::AddTutorialHand(GameObject::Create("Canvas"));
  ASSERT_EQ(&Guild::Instance(), guild);
  GameObject* hand = guild->hand.Get();
  ASSERT_NE(hand, nullptr);
  EXPECT_FALSE(hand->ActiveSelf());
  guild->TurnOnHand({100, 200, 0});
  EXPECT_TRUE(hand->ActiveSelf());
  guild->TurnOnHand({300, 400, 0}, true);
  EXPECT_TRUE(hand->ActiveSelf());
  EXPECT_EQ(hand->GetTransform().Position(), (platform::Vec3{300, 400, 0}));
  EXPECT_LT(hand->GetTransform().LocalScale().x, 0) << "flipped: mirrored";
  // Leaving out the second argument must undo the mirroring of the call before, so the scale is
  // set on each call and not just negated when a flip is asked for.
  guild->TurnOnHand({300, 400, 0});
  EXPECT_GT(hand->GetTransform().LocalScale().x, 0);
  guild->TurnOffHand();
  guild->TurnOffHand();
  EXPECT_FALSE(hand->ActiveSelf());
  // Hiding only switches the hand off; it keeps the place it was last given.
  EXPECT_EQ(hand->GetTransform().Position(), (platform::Vec3{300, 400, 0}));
}

// Instance returns a reference and has one to give even though no Guild was created here. The show
// and hide calls must cope with its hand being unset, and the index is still kept between calls.
TEST(Guild, WithoutAHandInTheSceneCallsDoNothing) {
  platform::Engine engine;
  Guild::Instance().TurnOnHand({1, 2, 3});
  Guild::Instance().TurnOffHand();
  Guild::Instance().Index(4);
  EXPECT_EQ(Guild::Instance().Index(), 4);
}

// A tutorial with bare buttons and hands, enough to read which controls are open and which hands
// are shown after each step.
class ClassicTutorial : public ::testing::Test {
 protected:
  ClassicTutorial() {
    tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    // The loop goes over the addresses of the manager's fields, so each assignment fills the field
    // itself and not a copy.
    for (auto* b :
         {&tutorial->btnOptions, &tutorial->btnCoc, &tutorial->btnWater1, &tutorial->btnWater2, &tutorial->btnHide})
      *b = GameObject::Create("b")->AddComponent<platform::ui::Button>();
    for (auto* h : {&tutorial->handWater1, &tutorial->handWater2, &tutorial->handShowOption, &tutorial->handOption1}) {
      *h = GameObject::Create("h");
      (*h)->SetActive(false);
    }
  }
  // Interactable: options, cup, water 1, water 2, hide; then shown hands.
  std::string State() const {
    // Digits follow the order of the two lists: "00110 0100" means that only the two water buttons
    // can be pressed and that the second water hand is shown.
    std::string s;
    for (auto* b :
         {&tutorial->btnOptions, &tutorial->btnCoc, &tutorial->btnWater1, &tutorial->btnWater2, &tutorial->btnHide})
      s += (*b)->Interactable() ? '1' : '0';
    s += ' ';
    for (auto* h : {&tutorial->handWater1, &tutorial->handWater2, &tutorial->handShowOption, &tutorial->handOption1})
      s += (*h)->ActiveSelf() ? '1' : '0';
    return s;
  }

  platform::Engine engine;
  TutorialManager* tutorial = nullptr;
};

// The steps run on one manager and build on each other, so their order is part of the test. Each
// hide call clears the hand but leaves the locks as they were. Water 1 opens first, then water 2,
// then the options; the cup and hide buttons stay locked until DoneTutorial opens everything.
TEST_F(ClassicTutorial, StepsLockThenUnlockTheScreenInOrder) {
  EXPECT_EQ(TutorialManager::Instance(), tutorial);
  TutorialManager& t = *tutorial;
  const std::vector<std::pair<std::function<void()>, std::string>> steps = {
      {[&] { t.TutorialStep1(); }, "00100 1000"}, {[&] { t.HideHandStep1(); }, "00100 0000"},
      {[&] { t.TutorialStep2(); }, "00110 0100"}, {[&] { t.HideHandStep2(); }, "00110 0000"},
      {[&] { t.TutorialStep3(); }, "10110 0010"}, {[&] { t.HideHandStep3(); }, "10110 0000"},
      {[&] { t.TutorialStep4(); }, "10110 0001"}, {[&] { t.DoneTutorial(); }, "11111 0000"},
  };
  for (const auto& [step, state] : steps) {
    step();
    EXPECT_EQ(State(), state);
  }
  EXPECT_EQ(tutorial->stepWater, 1);
  EXPECT_TRUE(PlayerPrefsSave::IsFinishTutorial());
}

}  // namespace
