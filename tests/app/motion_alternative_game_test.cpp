#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/game_content.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/ui/ui_event_system.h"
#include "tests/support/scripted_game.h"

using namespace platform;

namespace {

// The whole game, headless: a drink is made by script up to the moment it is
// drunk, then played with the mouse alone, as a player who cannot tilt or
// shake the phone would.
class MotionAlternativeGameTest : public ::testing::Test {
 protected:
  void Run(const std::string& script) { game_.Run(script); }
  void Frames(int n) { game_.Frames(n); }
  Input& In() { return *Input::Find(); }

  test_support::ScriptedGame game_{7};
};

TEST_F(MotionAlternativeGameTest, DragDrinksTheCupAndADoubleClickRefillsIt) {
  // The preference is set before the scene loads, so it is in place when the scene starts. Each
  // until line ends with its time limit in seconds; a condition not met by then fails the run.
  Run(R"(pref IsFinishTutorial int 1
load GamePlay
frames 2
wait 3.5
click GroupButtonCup/content/CupClassic
wait 0.5
click btnDone
wait 0.6
hold Water0 1.6
hold Water2 1.5
until gameplay.IsStep3 == true 6
click btnFinish
until gameplay.buttons.btnDrink == true 5
wait 0.8
click btnDrink
until gameplay.IsPour == true 4
)");
  // The middle of the cup is not a control: the press is the phone's.
  const Vec2 cup{540, 1100};
  ASSERT_EQ(ui::UiEventSystem::Find()->HitTest(cup), nullptr);
  In().InjectPointer(PointerPhase::Down, cup);
  Frames(1);
  // Y grows upwards here, so 1100 - 300 is a move down. The direction (560, -300) lies about 118
  // degrees clockwise from straight up.
  In().InjectPointer(PointerPhase::Move, {540 + 560, 1100 - 300});  // right and down: about 120 degrees
  Frames(1);
  // The pointer stays down during the whole script, which keeps the phone tipped until no water is
  // left.
  Run("until drink.isDrinkPlaying == true 2\nuntil gameplay.CountObjWater == 0 30\n");
  In().InjectPointer(PointerPhase::Up, {1100, 800});
  Run("wait 3.1\nexpect popups contains PopupEndGame\nclick _btnAgain\nwait 1.2\nuntil gameplay.IsShake == true 15\n");

  const Vec2 spot{540, 700};
  ASSERT_EQ(ui::UiEventSystem::Find()->HitTest(spot), nullptr);
  // The second press follows the first by only four frames, one held and three released, which
  // makes the two clicks a double click.
  for (int tap = 0; tap < 2; ++tap) {
    In().InjectPointer(PointerPhase::Down, spot);
    Frames(1);
    In().InjectPointer(PointerPhase::Up, spot);
    Frames(3);
  }
  Run("wait 0.3\nexpect drink.shakeHandled == true\nuntil gameplay.IsPour == true 30\n");
}

}  // namespace
