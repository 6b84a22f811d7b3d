#include "gameplay/button_water.h"

#include "core/event_dispatcher_extension.h"
#include "gameplay/game_play.h"
#include "gameplay/water_color.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"  // button.h needs it complete
#include "platform/ui/image.h"
#include "shell/audio_manager.h"

namespace Scrips::V2 {

namespace {
void Show(platform::ui::Button* button, bool visible) {
  if (button) button->Owner()->SetActive(visible);
}
}  // namespace

void ButtonWater::Start() {
  if (platform::ui::Image* image = icon.Get()) image->SetNativeSize();
}

void ButtonWater::ChangeWaterColor() { WaterColor::Instance().SetColorWater(color); }

void ButtonWater::OnPointerDown(const platform::PointerEvent&) {
  pressed_ = true;
  GamePlay& gamePlay = GamePlay::Instance();
  if (!gamePlay.IsStep2() || gamePlay.IsFinished()) return;
  if (!PassLock()) return;
  gamePlay.IsHandDown(false);
  Show(gamePlay.BtnRemove(), true);
  Show(gamePlay.BtnDone(), false);
  EventDispatcherExtension::PostEvent(*this, EventID::OnWaterPress, false);
  ChangeWaterColor();
  gamePlay.IsButtonPressed(true);
  WaterColor::Instance().Spawn();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayWaterFall();
  StartRoutine(GamePlay::Vibrate());
  pouring_ = true;
}

void ButtonWater::OnPointerUp(const platform::PointerEvent&) {
  if (!pressed_) return;
  pressed_ = false;
  EventDispatcherExtension::PostEvent(*this, EventID::OnWaterPress, true);
  WaterColor& water = WaterColor::Instance();
  // A Remove or a change of cup during the press emptied the glass and
  // stopped the pour: nothing of it is left to record.
  const bool poured = pouring_ && water.IsPouring();
  water.Stop();
  if (AudioManager* audio = AudioManager::Instance()) audio->StopWaterFall();
  GamePlay& gamePlay = GamePlay::Instance();
  gamePlay.IsButtonPressed(false);
  gamePlay.IsHandDown(true);
  // Only a press that poured puts a pour in the record: the record holds
  // what the glass holds, and a finished drink takes no more.
  if (poured) water.SaveData(color);
  pouring_ = false;
}

}  // namespace Scrips::V2
