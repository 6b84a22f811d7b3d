/*
 * Tests the popup handling and the loading overlay of UIController on a small canvas built by
 * hand. The fixture registers two empty popup prefabs and sets the controller's fields directly.
 * The popup tests open and close through the controller, then check object identity, drawing order
 * and the list of open names, where the popup opened last stands last. The loading test moves the
 * engine's clock and reads the caption, the bar and the posted home event.
 */
#include "shell/ui_controller.h"

#include <gtest/gtest.h>

#include "core/event_dispatcher.h"
#include "core/event_handler.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

using namespace platform;
using Scrips::V2::UIController;

namespace {

class UIControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A popup that a test opens needs its prefab registered here. The builders are empty, so the
    // popups have no content of their own.
    for (const char* name : {"PopupSetting", "PopupCollection"})
      engine.GetResources().Register(std::string("UIPrefabs/GroupPopup/") + name, [](GameObject&) {});
    GameObject* root = GameObject::Create("UIController");
    GameObject* canvas = GameObject::Create("Canvas", root);
    GameObject* overlay = GameObject::Create("LoadingUI", canvas);
    overlay->SetActive(false);
    controller = root->AddComponent<UIController>();
    controller->objCanvas = canvas;
    controller->objLoadingUI = overlay;
    bar = GameObject::Create("imgLoading", overlay)->AddComponent<ui::Image>();
    bar->FillAmount(0);
    label = GameObject::Create("loadingText", overlay)->AddComponent<ui::Label>();
    label->Text("Loading...");
    controller->imgLoading = bar;
    controller->loadingText = label;
  }

  Engine engine;
  UIController* controller = nullptr;
  ui::Image* bar = nullptr;
  ui::Label* label = nullptr;
};

TEST_F(UIControllerTest, ReopenedPopupIsTheSameObjectOnTopAtScaleOne) {
  GameObject* first = controller->OpenPopup(PrefabID::PopupSetting);
  ASSERT_NE(first, nullptr);
  // Kept for the comparison after reopening: closing must only hide the object, so the second open
  // has to return this same one.
  Handle<GameObject> handle(first);
  // Changed before closing, so the scale of 1 later proves that opening resets it.
  first->GetTransform().LocalScale({2, 2, 2});
  controller->ClosePopup(first);
  EXPECT_FALSE(first->ActiveSelf());
  GameObject* other = controller->OpenPopup(PrefabID::PopupCollection);
  GameObject* again = controller->OpenPopup(PrefabID::PopupSetting);
  EXPECT_EQ(again, handle.Get());
  EXPECT_TRUE(again->ActiveSelf());
  EXPECT_EQ(again->GetTransform().LocalScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(again->Parent(), controller->objCanvas.Get());
  EXPECT_GT(again->SiblingIndex(), other->SiblingIndex());  // drawn above
  EXPECT_EQ(controller->OpenPopupNames(), (std::vector<std::string>{"PopupCollection", "PopupSetting"}));
}

// Collection pressed twice before its interstitial came: both continuations
// open the popup, and a player would have to close two copies.
TEST_F(UIControllerTest, APopupOpenAlreadyIsBroughtToTheTopNotOpenedTwice) {
  GameObject* first = controller->OpenPopup(PrefabID::PopupCollection);
  GameObject* setting = controller->OpenPopup(PrefabID::PopupSetting);
  GameObject* again = controller->OpenPopup(PrefabID::PopupCollection);
  EXPECT_EQ(again, first);
  EXPECT_GT(first->SiblingIndex(), setting->SiblingIndex());
  // The popup moves to the end of the list instead of being listed twice, so one close removes it.
  EXPECT_EQ(controller->OpenPopupNames(), (std::vector<std::string>{"PopupSetting", "PopupCollection"}));
  controller->ClosePopup(first);
  EXPECT_EQ(controller->OpenPopupNames(), (std::vector<std::string>{"PopupSetting"}));
}

// The first controller stays the instance; the later one marks its whole object for destruction,
// not just the component.
TEST_F(UIControllerTest, SecondControllerDestroysItsOwnObject) {
  GameObject* second = GameObject::Create("UIController2");
  second->AddComponent<UIController>();
  EXPECT_EQ(&UIController::Instance(), controller);
  EXPECT_TRUE(second->IsDestroyPending());
  EXPECT_TRUE(controller->Owner()->SurvivesSceneLoads());
}

TEST_F(UIControllerTest, LoadingCaptionCyclesAndHomeIsPostedAfterFiveSeconds) {
  int homePosts = 0;
  EventDispatcher::Instance().RegisterListener(
      EventID::OnShowHomeScene, EventHandler::Keyed(nullptr, "count", [&](const EventParam&) { ++homePosts; }));
  controller->LoadScene();
  EXPECT_TRUE(controller->objLoadingUI->ActiveSelf());
  // The caption has ten characters, seven of them the word itself. Each half second shows one more
  // dot, and after 10 the count returns to 7.
  std::vector<int> shown{label->MaxVisibleCharacters()};
  for (int step = 0; step < 4; ++step) {
    engine.RunSeconds(0.5);
    shown.push_back(label->MaxVisibleCharacters());
  }
  EXPECT_EQ(shown, (std::vector<int>{7, 8, 9, 10, 7}));

  engine.GetTime().TimeScale(0);  // the bar runs in scaled time: a pause holds it
  engine.RunSeconds(10);
  EXPECT_EQ(homePosts, 0);
  engine.GetTime().TimeScale(1);
  // The caption steps used 2 seconds and the pause counts for nothing: 2 + 2.9 = 4.9 is still
  // short of five, and 0.2 more makes 5.1.
  engine.RunSeconds(2.9);
  EXPECT_EQ(homePosts, 0);
  engine.RunSeconds(0.2);
  EXPECT_EQ(homePosts, 1);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
  EXPECT_FALSE(controller->objLoadingUI->ActiveSelf());
}

}  // namespace
