#include "app/script_input_verbs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/game_content.h"
#include "gameplay/game_play.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_event_system.h"
#include "tests/support/scripted_game.h"

using namespace platform;

namespace {

// The whole game, headless, with the key and drag verbs a script drives it with.
class ScriptInputVerbsTest : public ::testing::Test {
 protected:
  void Run(const std::string& script) { game_.Run(script); }
  Input& In() { return *Input::Find(); }
  GameObject* Find(const std::string& name) { return GameObject::Find(name); }

  test_support::ScriptedGame game_{7};
};

TEST_F(ScriptInputVerbsTest, BadArgumentsAreRefusedBeforeAnyLineRuns) {
  const struct {
    const char* line;
    const char* says;
  } cases[] = {
      {"key Nope down", "no key named 'Nope'"},
      {"key Right sideways", "'down' or 'up'"},
      {"key Right", "key NAME down|up"},
      {"drag 0 0 nan 0 1", "nan"},
      {"drag 0 0 10 1e9 1", "1e9"},
      {"drag 0 0 10 10 -1", "-1"},
      {"drag 0 0 10 10 999999", "999999"},
      {"drag 0 0 10 10", "drag X1 Y1 X2 Y2 SECONDS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(game_.Runner().RunText(std::string("pref Touched int 1\n") + c.line + "\n"), 2);
    EXPECT_NE(game_.Runner().LastMessage().find("line 2"), std::string::npos) << game_.Runner().LastMessage();
    EXPECT_NE(game_.Runner().LastMessage().find(c.says), std::string::npos) << game_.Runner().LastMessage();
    EXPECT_EQ(game_.Runner().StepsRun(), 0u);
    EXPECT_FALSE(game_.App().Engine().Store().HasKey("Touched"));
  }
}

TEST_F(ScriptInputVerbsTest, AHeldArrowTipsTheVirtualPhoneUntilItIsLetGo) {
  Run("key right down\nwait 1.5\n");
  EXPECT_NEAR(In().Tilt().Angle(), In().Tilt().MaxDegrees(), 0.5f);
  ASSERT_TRUE(In().HandTurnDegrees().has_value());
  EXPECT_NEAR(*In().HandTurnDegrees(), In().Tilt().MaxDegrees(), 0.5f);
  Run("key Right up\nwait 1.5\n");
  EXPECT_FLOAT_EQ(In().Tilt().Angle(), 0);
  // An injected reading is a phone telling its own pose: the world is not turned for it.
  Run("accel 0.5 -0.5 0\nframes 1\n");
  EXPECT_FALSE(In().HandTurnDegrees().has_value());
}

TEST_F(ScriptInputVerbsTest, ADragScrollsTheCupPanelAndOnAFreeSpotTipsThePhone) {
  Run("pref IsFinishTutorial int 1\nload GamePlay\nframes 2\nwait 3.5\nexpect gameplay.IsStep1 == true\n");
  GameObject* panel = Find("GroupButtonCup");
  ASSERT_NE(panel, nullptr);
  auto* scroll = panel->GetComponent<ui::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  const float before = scroll->Content()->AnchoredPosition().y;
  auto at = ui::UiEventSystem::Find()->PressPoint(*panel);
  ASSERT_TRUE(at.has_value());
  const int x = static_cast<int>(at->x), y = 1920 - static_cast<int>(at->y);  // from the top left
  // Upwards, as a finger pulls the list to see the rows below.
  Run("drag " + std::to_string(x) + " " + std::to_string(y + 100) + " " + std::to_string(x) + " " +
      std::to_string(y - 150) + " 0.4\n");
  EXPECT_GT(scroll->Content()->AnchoredPosition().y, before + 50);
  EXPECT_FALSE(In().Motion().Engaged());  // the panel took it

  // The same drag over the empty sky above the cup turns the phone instead.
  Run("drag 300 300 700 300 0.4\n");
  EXPECT_TRUE(In().Motion().Engaged());
}

// Up to the moment the cup can be drunk, with no reading injected: the
// desktop's virtual phone decides.
constexpr const char* kUpToDrinking = R"(pref IsFinishTutorial int 1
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
wait 0.3
click btnFinish
until gameplay.buttons.btnDrink == true 5
click btnDrink
wait 0.5
)";

std::string LabelText(const char* object) {
  const Scrips::V2::GamePlay* play = Scrips::V2::GamePlay::Live();
  GameObject* o =
      std::string(object) == "objPourText" ? (play ? play->ObjPourText() : nullptr) : GameObject::Find(object);
  auto* label = o ? o->GetComponentInChildren<ui::Label>(true) : nullptr;
  return label ? label->Text() : "(no label on " + std::string(object) + ")";
}

TEST_F(ScriptInputVerbsTest, TheDesktopTiltTurnsTheDrawnCupAndTheHintsNameItsControls) {
  Run(kUpToDrinking);
  // While the cup is readied, the screen's hint names the desktop's controls.
  ASSERT_TRUE(Scrips::V2::GamePlay::Live()->ObjPourText()->ActiveInHierarchy());
  EXPECT_EQ(LabelText("objPourText"), "Hold an arrow key or drag to drink!");
  Run("until gameplay.IsPour == true 4\nframes 2\n");
  EXPECT_EQ(LabelText("TiltHint"), "Arrow keys or drag");
  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  EXPECT_FLOAT_EQ(camera->DrawTurnDegrees(), 0);

  Run("key Right down\nwait 1.6\n");
  EXPECT_GT(camera->DrawTurnDegrees(), 140);
  EXPECT_LE(camera->DrawTurnDegrees(), In().Tilt().MaxDegrees());

  // A reading is a phone: its screen turns with it, so the cup is drawn
  // upright and the hints speak of the phone again. (A held key would take
  // over from the reading, as a hand on the virtual phone does.)
  Run("key Right up\naccel 0.35 0.5 -0.79\nwait 0.5\n");
  EXPECT_NEAR(camera->DrawTurnDegrees(), 0, 0.01);
  EXPECT_EQ(LabelText("objPourText"), "Tip your phone to drink!");
  EXPECT_EQ(LabelText("TiltHint"), "Tip to drink");
}

}  // namespace
