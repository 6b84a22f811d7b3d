// The end-of-drink popup: its text, its clips, its display from the pool and
// the "again" flow.
#include <set>

#include "content/gameplay/catalogue.h"
#include "content/gameplay/templates.h"
#include "core/object_pooling.h"
#include "gameplay/popup_end_game.h"
#include "gameplay/shake_detection.h"
#include "platform/render/animation.h"
#include "platform/ui/label.h"
#include "shell/ui_controller.h"
#include "tests/support/drink_scene.h"

namespace drink_test {
namespace {

using Scrips::V2::PopupEndGame;
using Scrips::V2::UIController;

// Opens the popup through UIController instead of building it by hand, so the tests cover the
// template and the pool as well.
class PopupTest : public DrinkScene {
 protected:
  PopupEndGame* Open() {
    platform::GameObject* popup = UIController::Instance().OpenPopup(PrefabID::PopupEndGame);
    return popup ? popup->GetComponent<PopupEndGame>() : nullptr;
  }
  static std::string Text(PopupEndGame* p) { return p->_text->Text(); }
  static void Again(PopupEndGame* p) { p->_btnAgain->OnClick().Invoke(); }
};

TEST_F(PopupTest, TheTemplateCarriesTenTextsAndBothClips) {
  PopupEndGame* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_grText.size(), 10u);
  // A set drops duplicates, so a size of ten shows that no text occurs twice.
  EXPECT_EQ(std::set<std::string>(popup->_grText.begin(), popup->_grText.end()).size(), 10u);
  EXPECT_TRUE(popup->_animPopup->Player().HasClip(PopupEndGame::kOpenClip));
  EXPECT_TRUE(popup->_animPopup->Player().HasClip(PopupEndGame::kCloseClip));
  EXPECT_EQ(PopupEndGame()._grText, std::vector<std::string>(10)) << "a new popup holds ten empty texts";
}

TEST_F(PopupTest, EveryOneOfTheTenTextsCanBeShownAndNothingElse) {
  const auto& texts = content::gameplay::EndOfDrinkTexts();
  const std::set<std::string> all(texts.begin(), texts.end());
  std::set<std::string> seen;
  // The choice is random, so many displays are needed to see all ten. With equal chances, a given
  // text is missed 120 times in a row with probability 0.9^120, about 3 in a million.
  for (int i = 0; i < 120; ++i) {
    PopupEndGame* popup = Open();
    Frames(1);
    seen.insert(Text(popup));
    EXPECT_TRUE(all.count(Text(popup))) << Text(popup);
    // Closing hands the popup back, so that the next round is a new display with a new choice.
    UIController::Instance().ClosePopup(popup->Owner());
  }
  EXPECT_EQ(seen, all);
}

TEST_F(PopupTest, ADisplayFromThePoolPlaysTheOpeningClipAndPicksOnceWithoutBindingAgain) {
  PopupEndGame* popup = Open();
  Frames(1);  // the first display also starts the popup, which binds "again"
  EXPECT_TRUE(popup->_animPopup->IsPlaying(PopupEndGame::kOpenClip));
  EXPECT_EQ(popup->_btnAgain->OnClick().ListenerCount(), 1u);
  UIController::Instance().ClosePopup(popup->Owner());
  Frames(1);
  PopupEndGame* again = Open();
  EXPECT_EQ(again, popup) << "the same object, from the pool";
  EXPECT_TRUE(again->_animPopup->IsPlaying(PopupEndGame::kOpenClip));
  // Time 0 shows that the clip starts afresh and does not go on from where the first display left
  // it.
  EXPECT_FLOAT_EQ(again->_animPopup->Player().Time(), 0);
  Frames(1);
  // A second listener would make one press run the "again" flow twice.
  EXPECT_EQ(again->_btnAgain->OnClick().ListenerCount(), 1u);
}

TEST_F(PopupTest, AgainClosesAfterTheClipThenWaitsForAShakeWithLighterGravity) {
  auto* shake = platform::GameObject::Create("ShakeDetection", root)->AddComponent<Scrips::V2::ShakeDetection>();
  // The flags and the gravity start out different from what is expected at the end, so the checks
  // below can only pass if the flow has set them.
  shake->IsShake(true);
  gamePlay->IsPour(true);
  PlayerPrefsSave::IsFirstTimePlay(true);
  platform::Physics2D::Gravity({3, 4});
  PopupEndGame* popup = Open();
  Frames(1);
  Again(popup);
  Again(popup);  // a second press while it closes changes nothing
  EXPECT_TRUE(popup->_animPopup->IsPlaying(PopupEndGame::kCloseClip));
  // Just before the one-second mark nothing has changed yet; 0.1 s later the popup is closed and
  // the whole hand-over has happened.
  Seconds(0.95);
  EXPECT_TRUE(popup->Owner()->ActiveSelf());
  EXPECT_FALSE(gamePlay->IsShake());
  Seconds(0.1);
  EXPECT_FALSE(popup->Owner()->ActiveSelf());
  // One queued copy shows that the double press returned the popup only once. Queued twice, the
  // same object could be handed out for two displays.
  EXPECT_EQ(ObjectPooling::Instance().QueuedCount("PopupEndGame"), 1u);
  EXPECT_TRUE(shakeText->ActiveSelf());
  EXPECT_FALSE(gamePlay->IsPour());
  EXPECT_TRUE(gamePlay->IsShake());
  EXPECT_FALSE(shake->IsShake());
  EXPECT_EQ(platform::Physics2D::Gravity(), (platform::Vec2{0, -5}));
  EXPECT_FALSE(PlayerPrefsSave::IsFirstTimePlay());
}

TEST_F(PopupTest, OutsideTheDrinkMakingSceneThePopupShowsAsItIs) {
  engine.LoadSceneNow("Home_halo");
  PopupEndGame* popup = Open();
  ASSERT_NE(popup, nullptr);
  // The frame lets the popup start, so the missing listener is not merely one that has yet to be
  // bound.
  Frames(1);
  EXPECT_FALSE(popup->_animPopup->IsPlaying());
  EXPECT_EQ(Text(popup), "");
  EXPECT_EQ(popup->_btnAgain->OnClick().ListenerCount(), 0u);
}

}  // namespace
}  // namespace drink_test
