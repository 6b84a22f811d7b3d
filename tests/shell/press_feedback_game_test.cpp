// Every button of every screen answers a press: it bounces, and it clicks
// once, unless its own handler plays a sound of its own (a tap pours, a
// topping drops) or the player's switches keep it quiet. The whole game,
// headless, pressed as a player presses it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/game_content.h"
#include "core/prefab_id.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "shell/ui_controller.h"
#include "tests/support/scripted_game.h"

using namespace platform;

namespace {

// One press: the script line that makes it, the object that should bounce
// and how many clicks it should start. A press that leaves the screen at
// once takes its bounce with it: only its click is heard.
struct Press {
  std::string action;
  std::string bounces;
  int clicks = 1;
  bool leaves = false;
};

class PressFeedbackGame : public ::testing::Test {
 protected:
  void Run(const std::string& script) { game_.Run(script); }

  // The game's first launch up to its home screen. The interstitials are
  // kept away: their pacing runs on the wall clock, so whether one covers a
  // press would depend on how fast the machine is.
  void LaunchToHome() {
    Run(R"(frames 1
until loading.loadingBar == true 20
until loading.loadingBar == false 8
wait 1.5
expect scene == Home_halo
ad gate off
)");
  }

  // The one object called `name` (or whose path ends with `/name`), shown or not.
  GameObject* Find(const std::string& name) {
    std::vector<GameObject*> found;
    game_.App().Engine().ForEachRoot([&](GameObject& root) { Collect(root, name, found); });
    // Pooled popups keep their hidden copies: prefer the one on screen.
    std::vector<GameObject*> shown;
    std::copy_if(found.begin(), found.end(), std::back_inserter(shown),
                 [](GameObject* o) { return o->ActiveInHierarchy(); });
    if (shown.size() == 1) return shown.front();
    return found.size() == 1 ? found.front() : nullptr;
  }

  // Presses, then watches the next frames: the object grows and settles
  // back, and the sounds started in the meantime hold `clicks` clicks.
  void Check(const Press& press) {
    SCOPED_TRACE(press.action);
    GameObject* target = Find(press.bounces);
    ASSERT_NE(target, nullptr) << "no single object " << press.bounces;
    Handle<GameObject> moved(target);
    const AudioSystem& audio = *AudioSystem::Find();
    const size_t before = audio.StartedCount();
    Run(press.action);
    float largest = 0;
    for (int i = 0; i < 30 && moved; ++i) {
      largest = std::max(largest, moved->GetTransform().LocalScale().x);
      game_.App().AdvanceFrame();
    }
    if (!press.leaves) {
      EXPECT_GT(largest, 1.06f) << press.bounces << " did not bounce";
    }
    const size_t started = audio.StartedCount() - before;
    ASSERT_LE(started, audio.Started().size());
    const auto first = audio.Started().end() - static_cast<std::ptrdiff_t>(started);
    EXPECT_EQ(std::count(first, audio.Started().end(), std::string("Click")), press.clicks);
  }
  void CheckAll(const std::vector<Press>& presses) {
    for (const Press& p : presses) {
      Check(p);
      if (HasFailure()) return;
    }
  }

  test_support::ScriptedGame game_{7};

 private:
  static void Collect(GameObject& o, const std::string& name, std::vector<GameObject*>& out) {
    if (o.IsDestroyPending()) return;
    const std::string path = o.Path();
    const std::string suffix = "/" + name;
    if (o.Name() == name ||
        (path.size() > suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0))
      out.push_back(&o);
    for (size_t i = 0; i < o.ChildCount(); ++i) Collect(*o.Child(i), name, out);
  }
};

TEST_F(PressFeedbackGame, HomeScreenItsPopupsAndTheMusicSwitch) {
  LaunchToHome();
  Check({"click btnSetting", "btnSetting"});
  Run("until popups contains PopupSetting 3\nwait 0.6");
  CheckAll({
      // Either side of a switch: the pill that comes up bounces.
      {"click btnSound/btnOn", "btnSound/btnOff"},
      {"click btnSound/btnOff", "btnSound/btnOn", 0},  // the sound was off when it was pressed
      {"click btnMusic/btnOn", "btnMusic/btnOff"},
      {"click btnMusic/btnOff", "btnMusic/btnOn", 0},  // and the music was off: the click needs both
      {"click btnQuit", "PopupSetting/Card/btnQuit"},
  });
  ASSERT_FALSE(HasFailure());
  Run("until popups == [] 3\nclick btnCollection\nuntil popups contains PopupCollection 3\nwait 0.6");
  Check({"click btnQuit", "PopupCollection/Card/btnQuit"});
  Run("until popups == [] 3");

  Scrips::V2::UIController::Instance().OpenPopup(PrefabID::StarsPopup);
  Run("wait 0.6");
  Check({"click btnStar4", "btnStar4"});
  Run("wait 0.3");
  if (Find("btnLater") && Find("btnLater")->ActiveInHierarchy()) Check({"click btnLater", "btnLater"});
  Run("until popups == [] 3");
  // Starting a drink clicks by itself: once, not twice.
  Check({"click btnPlay", "btnPlay", 1, true});
}

TEST_F(PressFeedbackGame, DrinkMakingScreenFromCupToEndPopupAndTheCollectionEntry) {
  LaunchToHome();
  Run("pref IsFinishTutorial int 1\nload GamePlay\nframes 2\nwait 3.5");
  CheckAll({
      {"click GroupButtonCup/content/CupClassic", "GroupButtonCup/content/CupClassic"},
      {"click tabCup", "tabCup"},
      {"click btnDone", "btnDone"},
      {"wait 0.6\nhold Water0 1.6", "Water0", 0},  // the tap pours with a sound of its own
      {"hold Water2 1.5", "Water2", 0},
  });
  ASSERT_FALSE(HasFailure());
  Run("until gameplay.IsStep3 == true 6\nuntil gameplay.panels contains GroupButtonSticker 2");
  CheckAll({
      {"click tabCandy", "tabCandy"},
      {"wait 0.6\nclick Candy_Heart", "Candy_Heart", 0},  // the topping's own drop sound
      {"wait 0.6\nclick tabSticker", "tabSticker"},
      {"wait 0.6\nclick Sticker_Cat", "Sticker_Cat"},
      {"click btnSetting", "btnSetting"},
      {"wait 0.6\nclick btnQuit", "PopupSetting/Card/btnQuit"},
      {"until popups == [] 3\nclick btnFinish", "btnFinish"},
      {"until gameplay.buttons.btnDrink == true 5\nwait 0.8\nclick btnDrink", "btnDrink"},
  });
  ASSERT_FALSE(HasFailure());
  Run(R"(until gameplay.IsPour == true 4
accel 0.35 0.5 -0.79
until gameplay.CountObjWater == 0 30
accel 0 -1 0
until popups contains PopupEndGame 5
wait 1
)");
  Check({"click _btnAgain", "_btnAgain"});
  Run("wait 1.5\nexpect popups == []");
  Check({"click btnHome", "btnHome", 1, true});
  Run("until scene == Home_halo 15\nwait 1\nclick btnCollection\nuntil collection.listed >= 1 3\nwait 0.6");
  Check({"click Entry0", "Entry0", 1, true});
  Run("until scene == GamePlay 15");
}

TEST_F(PressFeedbackGame, SoundSwitchedOffSilencesEveryClickButNotTheBounce) {
  LaunchToHome();
  CheckAll({
      {"click btnSetting", "btnSetting"},
      {"wait 0.6\nclick btnSound/btnOn", "btnSound/btnOff"},  // clicks as the sound goes
      {"click btnQuit", "PopupSetting/Card/btnQuit", 0},
      {"until popups == [] 3\nclick btnCollection", "btnCollection", 0},
      {"until popups contains PopupCollection 3\nwait 0.6\nclick btnQuit", "PopupCollection/Card/btnQuit", 0},
      {"until popups == [] 3\nclick btnPlay", "btnPlay", 0, true},
  });
  ASSERT_FALSE(HasFailure());
  Run("until scene == GamePlay 5\nwait 3.5");
  CheckAll({
      {"click btnDone", "btnDone", 0},
      {"click tabCup", "tabCup", 0},
  });
}

TEST_F(PressFeedbackGame, TheNoInternetPanelAnswersWhileTheGameIsPaused) {
  Run(R"(network off
frames 2
until loading.state == offline_hold 10
expect timeScale == 0
wait 0.3
)");
  Check({"click btnRetry", "btnRetry"});
}

TEST_F(PressFeedbackGame, ClassicScreenButtonsClickOnceWhetherTheyOrTheirHandlerPlayIt) {
  Run("pref LevelSelected int 1\nload Classic\nframes 2\nwait 2");
  CheckAll({
      {"click componentBtn", "componentBtn"},  // the handler clicks; the bounce stays quiet
      {"wait 0.6\nclick glassBtn", "glassBtn"},
      {"wait 0.6\nclick showBtn", "showBtn"},
  });
}

}  // namespace
